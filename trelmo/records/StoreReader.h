#pragma once

#include "trelmo/records/StoreDamage.h"
#include "trelmo/records/StoreProblem.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class CVersuch;

// Reads the bytes of a record store in one pass: the validation and the records together.
// A large store is split at record boundaries over the machine's cores; the records are
// joined in store order, so the result is the same as a reading line by line.
class CStoreReader
{
public:
    struct Result
    {
        bool valid = false;
        // A "[VERSION=...]" line other than the one this program writes before "DATA_START",
        // also in an invalid store: no records are read.
        bool otherVersion = false;
        std::string error;    // why the bytes are not a valid store
        int readError = 0;    // errno when the file could not be read
        StoreProblem problem; // the same for the user
        // In a valid store: the records not read whole and the lines read into none.
        StoreDamage damage;
        // The records were read as UTF-8: another program saved the store so (see
        // DataFileEncoding).
        bool reencoded = false;
    };

    // Whether each record read also gets its list texts rebuilt, as the record list shows them.
    enum class ListTexts { AsStored, Rebuilt };

    // Validates the bytes and, when they are a valid store of this version and records is
    // given, appends their records. Nothing is appended to an invalid store. parts: how many
    // pieces the body is read in at most (0: as many as the size and the machine's cores suit).
    static Result Read(std::string_view bytes, std::vector<CVersuch>* records, unsigned parts = 0,
                       ListTexts listTexts = ListTexts::AsStored);
    // The same for the first size bytes of an open file, read in pieces by several readers.
    static Result ReadFile(int fd, std::size_t size, std::vector<CVersuch>* records, unsigned parts = 0,
                           ListTexts listTexts = ListTexts::AsStored);

    // Whether the lines before "DATA_START" name a version other than this program's.
    static bool DeclaresOtherVersion(int fd, std::size_t size);

    // The records as far as they can be read, without the validation: records that are too
    // short are skipped, an unfinished last one is dropped. False for another version.
    static bool ParseOnly(std::string_view bytes, std::vector<CVersuch>& records);
};
