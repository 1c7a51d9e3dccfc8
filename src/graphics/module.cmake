# The effects bind their world hooks to the layered animation, the actor base and the camera
# when those are part of the tree (EffectWorldBinding.cpp). The test is made here, not with
# __has_include, so that the answer is part of the compile command and no compiler cache can
# hand back an object built without them.
set(tolvane_effect_bindings "")
if(EXISTS ${CMAKE_SOURCE_DIR}/src/graphics/Animation.h)
  list(APPEND tolvane_effect_bindings TOLVANE_WITH_ANIMATION=1)
endif()
if(EXISTS ${CMAKE_SOURCE_DIR}/src/game/Actor/Actor.h AND EXISTS ${CMAKE_SOURCE_DIR}/src/game/Actor/ActorWorld.h)
  list(APPEND tolvane_effect_bindings TOLVANE_WITH_ACTOR_BASE=1)
endif()
if(EXISTS ${CMAKE_SOURCE_DIR}/src/game/Map/Camera.h)
  list(APPEND tolvane_effect_bindings TOLVANE_WITH_CAMERA=1)
endif()
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/graphics/EffectWorldBinding.cpp PROPERTIES
  COMPILE_DEFINITIONS "${tolvane_effect_bindings}")
