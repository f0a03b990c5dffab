# Suites that run loopback servers link Debian's cpp-httplib (TLS included).
foreach(t test_engine_net)
  if(TARGET ${t})
    target_link_libraries(${t} PRIVATE PkgConfig::HTTPLIB)
  endif()
endforeach()
