// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>

#include "errors/errors.h"
#include "settings/settings_store.h"

// The store's failures, worded as the system words them.
namespace veltrano::store_errors {

// "Ungültiger Datentyp für '<name>'": a read met a value of a kind it does not accept.
inline ERegistryException InvalidKind(const std::string& name) {
  return ERegistryException("Ungültiger Datentyp für '" + name + "'");
}

// "Fehler beim Holen der Daten für '<name>'": an integer read met more than 4 bytes.
inline ERegistryException CannotGet(const std::string& name) {
  return ERegistryException("Fehler beim Holen der Daten für '" + name + "'");
}

// "Fehler beim Setzen der Daten für '<name>'": a value could not be set.
inline ERegistryException CannotSet(const std::string& name) {
  return ERegistryException("Fehler beim Setzen der Daten für '" + name + "'");
}

// "Erzeugung von Schlüssel <section> misslungen": a section's location could not be created.
inline ERegistryException CannotCreate(const std::string& section) {
  return ERegistryException("Erzeugung von Schlüssel " + section + " misslungen");
}

// "Die Einstellungen sind von einem anderen Programm gesperrt": another program held the store's
// lock for longer than the store waits for it.
inline ERegistryException Locked() {
  return ERegistryException("Die Einstellungen sind von einem anderen Programm gesperrt");
}

// The failure of an operation of store that has just reported failure: Locked when the lock kept
// it from being done, otherwise failure.
inline ERegistryException Failure(const SettingsStore& store, ERegistryException failure) {
  return store.LastFailure() == StoreFailure::Locked ? Locked() : std::move(failure);
}

}  // namespace veltrano::store_errors
