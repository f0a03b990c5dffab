# The more-games panel's suite serves its list and pictures from a loopback cpp-httplib server.
if(TARGET test_game_platform)
  target_link_libraries(test_game_platform PRIVATE PkgConfig::HTTPLIB)
endif()
