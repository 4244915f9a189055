# The step-by-step reference navigation, shared by the navigation tests and the
# benchmarks (whichever folder comes first defines it).
if(NOT TARGET kratovan_nav_reference)
  add_library(kratovan_nav_reference STATIC ${CMAKE_CURRENT_LIST_DIR}/reference_planner.cpp)
  target_link_libraries(kratovan_nav_reference PUBLIC kratovan_core)
  target_include_directories(kratovan_nav_reference PUBLIC ${CMAKE_CURRENT_LIST_DIR})
endif()
