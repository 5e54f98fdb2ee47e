// An executable that does nothing: the version reader's tests read the file.
int main()
{
    return 0;
}
