/*
 * Builds an absolute-style path from the program's folder, opens the shared object there and looks
 * up one symbol. The handle is never closed, so returned addresses stay usable.
 */
#include "config/LoadableModule.h"

#include "config/Folders.h"

#include <dlfcn.h>

std::string moduleFolder()
{
    const std::string program = programFolder();
    return program.empty() ? std::string() : moduleFolderOf(program);
}

std::string moduleFolderOf(const std::string& programFolder)
{
    return programFolder + KORAMUND_MODULE_FOLDER;
}

void* moduleSymbol(const std::string& name, const char* symbol, std::string& error)
{
    const std::string folder = moduleFolder();
    // Without the program's own place a relative path would be looked up
    // from the working directory.
    if (folder.empty()) {
        error = "cannot load " + name + ": the program's folder is unknown";
        return nullptr;
    }
    const std::string path = folder + name + ".so";
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* address = module ? ::dlsym(module, symbol) : nullptr;
    if (!address) {
        // Null when the lookup itself succeeded but the symbol's value is null, hence the fallback
        // text. On success error is left as it was.
        const char* reason = ::dlerror();
        error = "cannot load " + name + ": " + (reason ? reason : "no entry point");
    }
    return address;
}
