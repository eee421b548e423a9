# Run by cpack once the files are staged (CPACK_PRE_BUILD_SCRIPTS): every
# staged file and folder gets the time SOURCE_DATE_EPOCH names, so that a
# package records no build's time.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is not set")
endif()
execute_process(COMMAND find ${CPACK_TEMPORARY_INSTALL_DIRECTORY} -exec touch -h -d @$ENV{SOURCE_DATE_EPOCH} {} +
                COMMAND_ERROR_IS_FATAL ANY)
