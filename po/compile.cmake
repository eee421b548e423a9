# cmake -DMSGCONV=... -DMSGFMT=... -DPO=LANGUAGE.po -DCONVERTED=FILE.po -DOUTPUT=FILE.mo -P compile.cmake
# The catalogue in CP932, then compiled and checked; msgconv's warnings that
# the keys are not ASCII are no news here: they are the Japanese source
# texts.
get_filename_component(folder ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
execute_process(COMMAND ${MSGCONV} --to-code=CP932 --output-file=${CONVERTED} ${PO}
                RESULT_VARIABLE failed ERROR_VARIABLE messages)
if(failed)
  message(FATAL_ERROR "msgconv ${PO}: ${messages}")
endif()
execute_process(COMMAND ${MSGFMT} --check --output-file=${OUTPUT} ${CONVERTED} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "msgfmt --check ${PO} failed")
endif()
