import java.util.ArrayList;
import java.util.List;

// One combination of property states with its picture.
public class EntityState {
    private int numOfAttributes;
    private final List<Integer> attributeIds = new ArrayList<>();
    private final List<Integer> attributeStateIds = new ArrayList<>();
    private String strID, iconName;

    public void setNumOfAttributes(int v) { numOfAttributes = v; }
    public List<Integer> getAttributeIds() { return attributeIds; }
    public List<Integer> getAttributeStateIds() { return attributeStateIds; }
    public void setStrID(String v) { strID = v; }
    public void setIconName(String v) { iconName = v; }

    void print(Printer out) {
        out.line("EntityState", numOfAttributes);
        out.line(" attributeIds", attributeIds.toString());
        out.line(" attributeStateIds", attributeStateIds.toString());
        out.line(" strID", strID);
        out.line(" IconName", iconName);
    }
}
