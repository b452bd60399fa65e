# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# Makes a delay-import library of a Windows DLL from its import library: every function that
# the import library names, loaded when it is first called.
#   cmake -DNM=... -DDLLTOOL=... -DIMPORT_LIBRARY=libuser32.a -DDLL=user32.dll
#         -DOUTPUT=libuser32-delay.a -P delay-import-library.cmake
execute_process(COMMAND ${NM} -g --defined-only ${IMPORT_LIBRARY}
  OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[\r\n][0-9a-fA-F]* I __imp_[A-Za-z0-9_@?$]+" imports "\n${symbols}")
set(names)
foreach(import IN LISTS imports)
  string(REGEX REPLACE ".* I __imp_" "" name "${import}")
  list(APPEND names "${name}")
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)
list(JOIN names "\n" exports)
get_filename_component(folder ${OUTPUT} DIRECTORY)
set(definitions ${OUTPUT}.def)
file(WRITE ${definitions} "LIBRARY ${DLL}\nEXPORTS\n${exports}\n")
execute_process(COMMAND ${DLLTOOL} --input-def ${definitions} --output-delaylib ${OUTPUT}
  --dllname ${DLL} WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
