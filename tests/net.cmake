# Suites that run loopback servers link Debian's cpp-httplib (TLS included); the cloud suites also run
# the reference save service in-process.
foreach(t test_engine_net test_cloud test_core_cloud)
  if(TARGET ${t})
    target_link_libraries(${t} PRIVATE PkgConfig::HTTPLIB)
  endif()
endforeach()
foreach(t test_cloud test_core_cloud)
  if(TARGET ${t})
    target_link_libraries(${t} PRIVATE tidelorn_cloud_service)
  endif()
endforeach()
