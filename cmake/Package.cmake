# cpack -G DEB in the build folder makes lexidot_<version>_<arch>.deb of what
# cmake --install puts in place.
set(CPACK_PACKAGE_NAME lexidot)
set(CPACK_PACKAGE_VENDOR "The Lexidot developers")
set(CPACK_PACKAGE_CONTACT "The Lexidot developers <lexidot@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "check the spelling of one word in a small window that stays on top")
set(CPACK_PACKAGE_DESCRIPTION "Lexidot is a narrow window that stays on top of all other windows.
Type or paste a word, press Enter, and it answers with the word's
correctness or the spelling engine's suggestions; a double-click puts a
suggestion on the clipboard.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY lexidot)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/lexidot/lexidot)
# dpkg-shlibdeps finds the libraries; the dictionary is read at run time, out of its sight.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# English by default, or any other dictionary the user prefers.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "aspell-en | aspell-dictionary")
# The X11 platform plugin comes with Qt's GUI library; Wayland-only sessions need this one.
# The suggestions are ordered better with scowl's word lists, and better still
# with onboard-data's word counts, which are only suggested: they come with an
# on-screen keyboard. The meanings beside the words come from WordNet and
# GCIDE, the often-confused words from scowl and the CMU lexicon.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, scowl, wordnet-base, dict-gcide, festlex-cmu")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "onboard-data")
# "Say It" speaks through speech-dispatcher with espeak-ng's voices, or in
# English through flite where speech-dispatcher is missing; without them its
# items are greyed and their hint says why.
string(APPEND CPACK_DEBIAN_PACKAGE_RECOMMENDS
       ", qt6-speech-speechd-plugin, speech-dispatcher, speech-dispatcher-espeak-ng, qt6-speech-flite-plugin")

include(CPack)
