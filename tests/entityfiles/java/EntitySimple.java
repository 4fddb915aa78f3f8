// The modeller's entity with INTEGER and REAL properties.
public class EntitySimple extends Entity {
}
