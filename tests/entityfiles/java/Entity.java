import java.util.ArrayList;
import java.util.List;

// The modeller's plain entity as its XML decoder rebuilds it.
public class Entity {
    private String type, version, guid, name, desc, iconName;
    private int numOfAttributes, numOfEntityStates;
    private final List<Attribute> attributeList = new ArrayList<>();
    private final List<EntityState> entityStateList = new ArrayList<>();

    public void setType(String v) { type = v; }
    public void setVersion(String v) { version = v; }
    public void setGuid(String v) { guid = v; }
    public void setName(String v) { name = v; }
    public void setDesc(String v) { desc = v; }
    public void setIconName(String v) { iconName = v; }
    public void setNumOfAttributes(int v) { numOfAttributes = v; }
    public void setNumOfEntityStates(int v) { numOfEntityStates = v; }
    public List<Attribute> getAttributeList() { return attributeList; }
    public List<EntityState> getEntityStateList() { return entityStateList; }

    void print(Printer out) {
        out.line("class", getClass().getName());
        out.line("Type", type);
        out.line("Version", version);
        out.line("Guid", guid);
        out.line("Name", name);
        out.line("Desc", desc);
        out.line("IconName", iconName);
        if (!(this instanceof EntitySimple))
            return;
        out.line("numOfAttributes", numOfAttributes);
        for (Attribute a : attributeList)
            a.print(out);
        out.line("numOfEntityStates", numOfEntityStates);
        for (EntityState s : entityStateList)
            s.print(out);
    }
}
