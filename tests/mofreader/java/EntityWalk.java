import java.util.HexFormat;

// Reads a whole MOF entity file the way the modeller does: record by record in
// stream order, each decision taken on the values already read. Arguments: the
// library, the file, a folder for the pictures. Prints one "label value" line per
// record (texts as hexadecimal bytes); picture i is written to the folder as
// "<i>.pic", the entity's own picture being 0. After the end marker it reads once
// more of each kind, to show that nothing is left.
public final class EntityWalk {
    private final MOFReader reader = new MOFReader();
    private final String pictureFolder;
    private int pictures = 0;

    private EntityWalk(String pictureFolder) {
        this.pictureFolder = pictureFolder;
    }

    public static void main(String[] args) {
        System.load(args[0]);
        EntityWalk walk = new EntityWalk(args[2]);
        if (walk.integer("open", walk.reader.open(args[1])) == 1) {
            walk.entity();
            walk.reader.close();
        }
    }

    private void entity() {
        String kind = text("kind");
        text("version");
        text("guid");
        text("name");
        text("description");
        text("icon");
        picture();
        if (!kind.equals("OBJECT")) {
            int properties = integer("properties", reader.readInteger());
            for (int n = 1; n <= properties; ++n)
                property(kind.equals("LOGIC"));
            int combinations = integer("combinations", reader.readInteger());
            for (int c = 1; c <= combinations; ++c)
                combination();
        }
        integer("end", reader.readInteger());
        integer("after", reader.readInteger());
        text("after");
    }

    private void property(boolean logical) {
        String type = text("type");
        text("property");
        integer("number", reader.readInteger());
        text("property-description");
        if (!logical) {
            if (type.equals("INTEGER")) {
                integer("min", reader.readInteger());
                integer("max", reader.readInteger());
            } else {
                text("min");
                text("max");
            }
            text("init");
            text("unit");
        }
        int items = integer("items", reader.readInteger());
        for (int k = 1; k <= items; ++k) {
            integer("item", reader.readInteger());
            if (logical) {
                text("colour");
                text("item-name");
                text("item-value");
                integer("fixed", reader.readInteger());
                integer("fixed", reader.readInteger());
                text("fixed");
                text("fixed");
            } else if (type.equals("INTEGER")) {
                integer("start", reader.readInteger());
                integer("end-value", reader.readInteger());
            } else {
                text("start");
                text("end-value");
            }
        }
    }

    private void combination() {
        int coordinates = integer("coordinates", reader.readInteger());
        for (int i = 0; i < coordinates; ++i) {
            integer("position", reader.readInteger());
            integer("state", reader.readInteger());
        }
        text("picture-name");
        picture();
    }

    private int integer(String label, int value) {
        System.out.println(label + " " + value);
        return value;
    }

    // Returns the text as ISO-8859-1, which keeps every byte, for the decisions.
    private String text(String label) {
        byte[] bytes = reader.readString();
        System.out.println(label + " " + HexFormat.of().formatHex(bytes));
        return new String(bytes, java.nio.charset.StandardCharsets.ISO_8859_1);
    }

    private void picture() {
        String path = pictureFolder + "/" + pictures++ + ".pic";
        System.out.println("picture " + reader.createIcon(path));
    }
}
