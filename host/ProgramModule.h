// The parts of the program that load only when first needed: modules beside
// the program (the sound player, the printing), so that a start-up that
// never sounds or prints maps none of the libraries under them.
#pragma once

// A module loaded from the running program's own folder (OwnProgramDir);
// it stays loaded for the rest of the run.
class ProgramModule {
  public:
    // Loads `fileName` from beside the program; not loaded when it is not
    // there or cannot be loaded.
    explicit ProgramModule(const char* fileName);

    bool loaded() const { return handle_ != nullptr; }

    // The module's entry point `name` as a function pointer of type Entry;
    // nullptr when the module is not loaded or has no such entry.
    template <class Entry> Entry entry(const char* name) const {
        return reinterpret_cast<Entry>(symbol(name));
    }

  private:
    void* symbol(const char* name) const;

    void* handle_ = nullptr;
};
