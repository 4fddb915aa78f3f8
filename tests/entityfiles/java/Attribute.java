import java.util.ArrayList;
import java.util.List;

// One property of an entity.
public class Attribute {
    private String type, name, desc, unit;
    private Integer id;
    private Float min, max, init;
    // A logical entity's attribute sets the count twice: states, then items.
    private final List<Integer> numOfStates = new ArrayList<>();
    private final List<State> states = new ArrayList<>();

    public void setType(String v) { type = v; }
    public void setName(String v) { name = v; }
    public void setId(int v) { id = v; }
    public void setDesc(String v) { desc = v; }
    public void setMin(float v) { min = v; }
    public void setMax(float v) { max = v; }
    public void setInit(float v) { init = v; }
    public void setUnit(String v) { unit = v; }
    public void setNumOfStates(int v) { numOfStates.add(v); }
    public List<State> getStates() { return states; }

    void print(Printer out) {
        out.line("Attribute", "");
        out.line(" Type", type);
        out.line(" Name", name);
        out.line(" Id", id);
        out.line(" Desc", desc);
        out.number(" Min", min);
        out.number(" Max", max);
        out.number(" Init", init);
        out.line(" Unit", unit);
        out.line(" numOfStates", numOfStates.toString());
        for (State s : states)
            s.print(out);
    }
}
