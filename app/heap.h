#ifndef HEAP_H
#define HEAP_H

// Grows the heap ahead of the dictionary's elements in one step, backed by
// transparent huge pages where the system offers them.
void reserveHeap();

#endif // HEAP_H
