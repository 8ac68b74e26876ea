#pragma once

#include <Tolvaneer/Export.h>

// Declares a vector's `iterator` and `const_iterator`, each one pointer to an `element_type`. A
// macro and not a template, because applications bind to the members under the vector's own name.
#define TOLVANEER_ELEMENT_ITERATORS                                      \
    class TOLVCORE_API const_iterator {                                  \
    public:                                                              \
        explicit const_iterator(const element_type* position = nullptr); \
        const element_type* element;                                     \
    };                                                                   \
    class TOLVCORE_API iterator {                                        \
    public:                                                              \
        explicit iterator(element_type* position = nullptr);             \
        element_type* element;                                           \
    }
