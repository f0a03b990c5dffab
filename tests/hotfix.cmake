# The hot-update suite serves packages from a loopback cpp-httplib server.
if(TARGET test_game_hotfix)
  target_link_libraries(test_game_hotfix PRIVATE PkgConfig::HTTPLIB)
endif()
