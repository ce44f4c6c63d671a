// The library that makes the tests' precompiled Qt headers; it has no code of its own.
