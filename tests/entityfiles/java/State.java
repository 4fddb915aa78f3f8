// One state of a property, or one eventual row of an EVENTUAL property.
public class State {
    private Integer id;
    private Float start, end;
    private Object color; // an int for eventual rows, the text "NONE" for states
    private String name, init;

    public void setId(int v) { id = v; }
    public void setStart(float v) { start = v; }
    public void setEnd(float v) { end = v; }
    public void setColor(Object v) { color = v; }
    public void setName(String v) { name = v; }
    public void setInit(String v) { init = v; }

    void print(Printer out) {
        out.line("  State id", id);
        out.number("  Start", start);
        out.number("  End", end);
        if (color != null)
            out.line("  color", color.getClass().getSimpleName() + " " + color);
        out.line("  name", name);
        out.line("  init", init);
    }
}
