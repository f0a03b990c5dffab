# What of the unit suites does not run in the web build, and why. The one place to look.
#
# Whole files: they start a loopback HTTP server (cpp-httplib, threads and sockets), which a page and
# node's emscripten runtime cannot host. HTTP in the web build goes through fetch; the browser suite
# (tests/web/browser.test.mjs) covers it against a real tidelorn-cloud on 127.0.0.1.
set(TL_WEB_NATIVE_ONLY_FILES
  engine/net/HttpTest.cpp
  platform/MoreGamePanelTest.cpp
  hotfix/HotFixStartTest.cpp
  hotfix/HotFixCheckTest.cpp
  core/cloud/CloudClientTest.cpp)
# The save service is a native server program and is not built for the web.
set(TL_WEB_NATIVE_ONLY_DIRS cloud)
# Single cases (gtest patterns):
#  - flock on the data folder: emscripten's flock always succeeds; in the page a second tab is
#    told apart through the browser instead.
#  - a message sent from another thread, and pictures decoded ahead on worker threads: the web build
#    has no threads (there a picture decodes when it is asked for).
#  - a sound that does not decode, and sounds decoded ahead into an opened device: under node SDL has
#    no audio device (its dummy device needs a thread), and without a device clips are not decoded;
#    the page has one and decodes them.
#  - "tidelorn assets pack" run as a program (as a publisher runs it), and saves and WeChat's
#    decryption checked against the openssl command's own output: no programs to run.
#  - a real window on a private X server (Xvfb): no X server to start; the page's own drawing is
#    checked by the browser suite.
#  - a full disk made with a file size limit (setrlimit): the web runtime has no limits to set; the
#    browser suite fills the page's storage instead ("a full browser storage asks the player...").
set(TL_WEB_NATIVE_ONLY_CASES
  IoTest.TheDataFolderLockShutsOutOtherHolders
  PlatformBridgeTest.MessagesFromAnotherThreadRunOnTheMainThread
  WXBizDataCryptTest.TheRightKeyOpensOpensslOutputWithChineseText
  WXBizDataCryptTest.EveryFailureLogsThenRaisesTheSameError
  StorageTest.SavesInteroperateWithStandardTools
  AudioTest.ClipsLoadWithTheirLengthAndMissingOnesAreNull
  AudioTest.PreloadedSoundsLoadAsTheyWouldAndOpenTheDeviceOnce
  PictureLoadTest.PicturesDecodedAheadAreTheOnesLoadWouldDecode
  AssetsPackCommand.*
  WindowRedrawTest.*
  SaveAlertTest.AFailedSaveAsksOnceWithTheReasonAndARetryUntilASaveSucceeds)
# The native suites' own settings that these cases read (the program's path); unused in the web build.
set(TL_WEB_NATIVE_ONLY_DEFINES
  "test_hotfix:TL_PROGRAM=\"tidelorn\"")
