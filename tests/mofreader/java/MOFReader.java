// The modeller's reader of MOF entity files; the library corvane implements its
// native methods and keeps one file open at a time.
public class MOFReader {
    public native int open(String path);

    public native int readInteger();

    public native byte[] readString();

    public native int createIcon(String path);

    public native int close();
}
