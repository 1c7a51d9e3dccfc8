# Settings of the build: the install report's endpoint (a plain HTTP address of the maker's
# platform service) and its signing salt; both must match the report service. Empty (the
# default), no report is sent.
set(TOLVANE_INSTALL_REPORT_ENDPOINT "" CACHE STRING "Install report endpoint (http://host[:port])")
set(TOLVANE_INSTALL_REPORT_SALT "" CACHE STRING "Install report signing salt")
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/InstallReport.cpp PROPERTIES COMPILE_DEFINITIONS
  "TOLVANE_INSTALL_REPORT_ENDPOINT=\"${TOLVANE_INSTALL_REPORT_ENDPOINT}\";TOLVANE_INSTALL_REPORT_SALT=\"${TOLVANE_INSTALL_REPORT_SALT}\"")
