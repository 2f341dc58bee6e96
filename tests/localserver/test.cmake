# The standalone server refuses a store key that is no key at the start (exit 2).
if(TARGET localserver)
  add_test(NAME LocalServerProgram.RefusesAStoreKeyThatIsNoKey
           COMMAND sh -c "\"$0\" --store-key '!!!'; test $? -eq 2" $<TARGET_FILE:localserver>)
  set_tests_properties(LocalServerProgram.RefusesAStoreKeyThatIsNoKey PROPERTIES LABELS unit TIMEOUT 30)
endif()
