# What a build of the app is configured with: `cmake --preset release -DMORVINT_WEB_HOST=https://…`.
# The defaults suit a server that runs with --sandbox.

function(build_setting name default description)
    set(${name} "${default}" CACHE STRING "${description}")
    set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/platform/Settings.cpp APPEND
                 PROPERTY COMPILE_DEFINITIONS "${name}=\"${${name}}\"")
endfunction()

set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/platform/Settings.cpp
             PROPERTY COMPILE_DEFINITIONS "MORVINT_VERSION=\"${PROJECT_VERSION}\"")

build_setting(MORVINT_PROXY_API_KEY 00112233445566778899aabbccddeeff "The key that the functions proxy expects")
build_setting(MORVINT_QUIZ_KEY sandbox-quiz-key-0123456789abcde "The 32 characters that decrypt the quiz")
build_setting(MORVINT_GOOGLE_WEB_CLIENT_ID 000000000000-sandbox0000000000000000000000000.apps.googleusercontent.com
              "The OAuth client that Google's ID tokens are made out to")
build_setting(MORVINT_ATTRIBUTION_KEY SandboxAttributionKey0 "The developer key of the attribution service")
build_setting(MORVINT_INVITE_ACCESS_TOKEN sandbox "What the invite-link service takes with every user's id; no proof of it")
build_setting(MORVINT_IOS_STORE_ID 0000000000 "The app's id in the iOS store")
build_setting(MORVINT_WEB_HOST "" "The address of the maker's pages; the sandbox's when empty")
build_setting(MORVINT_API_HOST "" "The address of the maker's lookups and pages; when empty, the server's, with the pages of its sandbox")
build_setting(MORVINT_SURVEY_HOST "" "The address of the survey service; the sandbox's when empty")
build_setting(MORVINT_FACEBOOK_GRAPH_HOST "" "The address of Facebook's profile pictures; the server's when empty")
build_setting(MORVINT_SUPPORT_EMAIL support@nolvatech.example "The support address, unless remote config names one")
build_setting(MORVINT_MESSENGER_PAGE https://messenger.example/nolvatech "The Messenger conversation with the maker")
build_setting(MORVINT_OWN_HOSTS ""
              "The hosts, between commas, that an invite link may tell of the user; the web and API hosts when empty")
