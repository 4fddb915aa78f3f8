#pragma once

#include <QString>

#include <pugixml.hpp>

#include <vector>

// A small typed binding over the parsed document of the java.beans long-term
// persistence format, one class per element kind. Getters of a value child ("string",
// "int", "float", ...) return the text of the first child of that name, or the empty
// text when there is none; conversion is the reader's business. A null node answers
// every getter with the empty text or a null node, so a reader can walk a damaged
// document without checking every step.

class TXMLArrayType;
class TXMLObjectType;
class TXMLVoidType;

// What the four element kinds share.
class TXMLNodeType
{
public:
    explicit TXMLNodeType(pugi::xml_node node = {})
        : m_node(node)
    {
    }

    bool IsNull() const { return !m_node; }
    pugi::xml_node Node() const { return m_node; }
    QString NodeName() const;

    QString String() const { return valueText("string"); }
    // The UTF-8 text of String(), pointing into the document.
    const char *StringUtf8() const { return m_node.child("string").text().get(); }
    QString Int() const { return valueText("int"); }
    QString Float() const { return valueText("float"); }
    bool HasValue(const char *kind) const { return bool(m_node.child(kind)); }

    TXMLObjectType Object() const;
    TXMLVoidType Void() const;
    TXMLArrayType Array() const;

protected:
    QString attributeText(const char *name) const;
    QString valueText(const char *kind) const;

    pugi::xml_node m_node;
};

// "void": a statement on the enclosing object, a property set or a list method.
class TXMLVoidType : public TXMLNodeType
{
public:
    using TXMLNodeType::TXMLNodeType;

    QString Property() const { return attributeText("property"); }
    QString Method() const { return attributeText("method"); }
    // The child elements of a list property, in document order.
    std::vector<TXMLVoidType> Elements() const;
};

// "object": an instance of the named class, set up by its "void" children.
class TXMLObjectType : public TXMLNodeType
{
public:
    using TXMLNodeType::TXMLNodeType;

    QString Class() const { return attributeText("class"); }
    // The "void" child whose "property" is that name without regard to case; when
    // several match, the last one wins, as the decoder applies them in order.
    TXMLVoidType Property(const char *name) const;
    // Every "void" child with that property name, in document order.
    std::vector<TXMLVoidType> Properties(const char *name) const;
};

// "array": a fixed-length array of values.
class TXMLArrayType : public TXMLNodeType
{
public:
    using TXMLNodeType::TXMLNodeType;

    QString Class() const { return attributeText("class"); }
    QString Length() const { return attributeText("length"); }
};

// "java": the document root.
class TXMLJavaType : public TXMLNodeType
{
public:
    using TXMLNodeType::TXMLNodeType;

    // The document's element if it is "java", else a null node.
    static TXMLJavaType Bind(const pugi::xml_document &document);

    QString Version() const { return attributeText("version"); }
    QString Class() const { return attributeText("class"); }
};
