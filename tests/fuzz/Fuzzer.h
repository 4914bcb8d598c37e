#pragma once

#include <QByteArray>
#include <QList>

// A fuzz target is a file <layer>/NameFuzzer.cpp that defines these two functions. Run it with scripts/fuzz.

// Sound inputs for the fuzzer to start from.
QList<QByteArray> fuzzSeeds();

// Feeds one input to the code under test. Calls qFatal() when that breaks a promise.
void fuzzOne(const QByteArray& input);
