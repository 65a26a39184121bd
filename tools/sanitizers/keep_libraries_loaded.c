/* Preloaded into the sanitizer runs: libraries stay loaded until exit, so that a leak report
   can name the library it comes from (and its suppression match) instead of an unloaded
   "<unknown module>". */
int dlclose(void *handle)
{
    (void)handle;
    return 0;
}
