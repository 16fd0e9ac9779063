# The section table files are generated: membrix_tablegen reads the readable
# sources in data/tables, computes and checks every property and writes the
# binary tables into the data folder. A property that disagrees with the
# tables of its source fails the build.
file(GLOB MEMBRIX_TABLE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/tables/*.txt)
file(GLOB MEMBRIX_TABLEGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/tablegen/*.cpp)
add_executable(membrix_tablegen ${MEMBRIX_TABLEGEN_SOURCES})
target_link_libraries(membrix_tablegen PRIVATE membrix_core)
set_target_properties(membrix_tablegen PROPERTIES
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

set(MEMBRIX_TABLE_FILES hea heb hem ipe upe shs rhs cfshs cfrhs l1 l2 inp unp
                        l3 hp ub ubp uc j ch pfc)
set(MEMBRIX_TABLE_OUTPUTS)
foreach(t ${MEMBRIX_TABLE_FILES})
  list(APPEND MEMBRIX_TABLE_OUTPUTS ${MEMBRIX_DATA_OUT}/${t}.dat)
endforeach()
add_custom_command(OUTPUT ${MEMBRIX_TABLE_OUTPUTS}
                   COMMAND membrix_tablegen ${CMAKE_SOURCE_DIR}/data/tables
                           ${MEMBRIX_DATA_OUT}
                   DEPENDS membrix_tablegen ${MEMBRIX_TABLE_SOURCES}
                   COMMENT "Generating and checking the section tables"
                   VERBATIM)
