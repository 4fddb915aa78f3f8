// The modeller's client window; corvane keeps the window with the given id on top.
public class TessarineClient {
    public native int setGrapherOnTop(int window);
}
