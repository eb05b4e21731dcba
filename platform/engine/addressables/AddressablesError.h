#pragma once

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/text/EnumNames.h"

namespace engine {

// What kept content from a caller, in the terms a person is told (Addressables' failures).
enum class ContentFailure {
    Other,       // anything else: the cache cannot be written, a bundle's file cannot be read
    Network,     // the content server could not be reached, broke off, stalled or is unavailable (5xx)
    Damaged,     // a bundle arrived otherwise than the catalogue says: cut, changed or too long
    Catalog,     // the catalogue cannot be used: it is broken, names a bundle the server lacks (4xx)
                 // or of an absurd size, or its server redirects where it may not
    NoSpace,     // the download needs more than the cache folder's free space
    UnknownKey,  // a usable catalogue has no entry or label of that key
    Cancelled,   // the download was cancelled
};
ENGINE_ENUM_NAMES(ContentFailure, Other, Network, Damaged, Catalog, NoSpace, UnknownKey, Cancelled)

// A failure of addressable content; its text starts "Addressables: ".
class AddressablesError : public std::runtime_error {
public:
    AddressablesError(ContentFailure failure, const std::string& message) : std::runtime_error(message), _failure(failure) {}
    ContentFailure failure() const { return _failure; }

    // The kind of a failure: an AddressablesError's own, Other for any other (and for none).
    static ContentFailure FailureOf(const std::exception_ptr& failure) {
        try {
            if (failure) std::rethrow_exception(failure);
        } catch (const AddressablesError& error) {
            return error.failure();
        } catch (...) {
        }
        return ContentFailure::Other;
    }

private:
    ContentFailure _failure;
};

}  // namespace engine
