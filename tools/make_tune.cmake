# Makes the file MIDI from the notation in TUNE. abc2midi reports success whatever it has found, so
# its words decide.
file(REMOVE "${MIDI}")
execute_process(
  COMMAND "${ABC2MIDI}" "${TUNE}" -o "${MIDI}"
  RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT status EQUAL 0 OR report MATCHES "(^|\n)(Error|Warning)" OR NOT EXISTS "${MIDI}")
  file(REMOVE "${MIDI}")
  message(FATAL_ERROR "${TUNE}:\n${report}")
endif()
