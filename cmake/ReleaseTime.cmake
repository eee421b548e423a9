# VOKTA_SOURCE_DATE_EPOCH: the time of the latest changelog entry, in
# seconds since 1970, the time packaged files bear.
file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog changelog_trailer REGEX "^ -- ")
list(GET changelog_trailer 0 latest_trailer)
string(REGEX REPLACE "^.*>  " "" latest_date "${latest_trailer}")
execute_process(COMMAND date -d "${latest_date}" +%s OUTPUT_VARIABLE VOKTA_SOURCE_DATE_EPOCH
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
