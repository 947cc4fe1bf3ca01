#pragma once

#include <QString>

class QTextStream;

// "tempolino --oublier-code": an adult who has lost the teacher's code, at the account's
// terminal, takes it off the user's progress book so that a new one can be chosen; the
// classes, the pupils and their answers stay. Run before any window opens, without a
// display.
class OubliDuCode {
public:
    static const char* const option; // "--oublier-code"

    // True when the command line asks for it.
    static bool demande(int argc, char* argv[]);
    // Forgets the code of the book at that path; what was done goes to sortie, a failure's
    // reason to erreurs, both in French. The exit code of the program.
    static int executer(const QString& cheminCarnet, QTextStream& sortie, QTextStream& erreurs);
};
