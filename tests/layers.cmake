# Fails when a folder of the game includes the files of a folder it must not lean on: the
# battle, the market and the sector map reach the main screen and each other only through the
# seam in state/, the shared Qt pieces and the painters know no window, and state/ stands
# below everything. The main screen opens the other windows, so it is the one folder left free.
#
#   cmake -DSOURCE_DIR=<the source tree> -P layers.cmake

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<the source tree> -P layers.cmake")
endif()

# Each checked folder, and the folders whose files it must not include.
set(folders state ui resources battle market sectormap)
set(state_avoids main battle market sectormap ui resources)
set(ui_avoids main battle market sectormap)
set(resources_avoids main battle market sectormap)
set(battle_avoids main market sectormap)
set(market_avoids main battle sectormap)
set(sectormap_avoids main battle market)

set(faults "")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    message(FATAL_ERROR "no sources under ${SOURCE_DIR}/${folder}: is SOURCE_DIR the source tree?")
  endif()
  list(JOIN ${folder}_avoids "|" avoided)
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" hits REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](${avoided})/")
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
    foreach(hit IN LISTS hits)
      string(STRIP "${hit}" hit)
      string(APPEND faults "  ${name}: ${hit}\n")
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "a folder includes files it must reach through the seam instead:\n${faults}")
endif()
