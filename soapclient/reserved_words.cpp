#include "soapclient/reserved_words.h"

#include <algorithm>
#include <span>

#include "platform/text.h"

namespace vq::soap {
namespace {

using Words = std::span<const std::u16string_view>;

// clang-format off
constexpr std::u16string_view kKeywords[] = {
    u"_debug", u"alias", u"and", u"autoinstantiate", u"call", u"case", u"catch", u"choose", u"close",
    u"commit", u"connect", u"constant", u"continue", u"create", u"cursor", u"declare", u"delete", u"describe",
    u"descriptor", u"destroy", u"disconnect", u"do", u"dynamic", u"else", u"elseif", u"end", u"enumerated",
    u"event", u"execute", u"exit", u"external", u"false", u"fetch", u"first", u"for", u"forward", u"from",
    u"function", u"global", u"goto", u"halt", u"if", u"immediate", u"indirect", u"insert", u"into",
    u"intrinsic", u"is", u"last", u"library", u"loop", u"next", u"not", u"of", u"on", u"open", u"or",
    u"parent", u"post", u"prepare", u"private", u"privateread", u"privatewrite", u"procedure", u"protected",
    u"protectedread", u"protectedwrite", u"prototypes", u"public", u"readonly", u"ref", u"return",
    u"rollback", u"rpcfunc", u"selectblob", u"shared", u"static", u"step", u"subroutine", u"super", u"system",
    u"systemread", u"systemwrite", u"then", u"this", u"throw", u"throws", u"to", u"trigger", u"true", u"try",
    u"type", u"until", u"update", u"updateblob", u"using", u"variables", u"while", u"with", u"within",
};

constexpr std::u16string_view kBuiltInTypes[] = {
    u"any", u"blob", u"boolean", u"byte", u"char", u"character", u"date", u"datetime", u"dec", u"decimal",
    u"double", u"int", u"integer", u"long", u"longlong", u"real", u"resultset", u"resultsets", u"string",
    u"time", u"uint", u"ulong", u"unsignedint", u"unsignedinteger", u"unsignedlong", u"void",
};

constexpr std::u16string_view kSystemClasses[] = {
    u"adoresultset", u"animation", u"application", u"arraybounds", u"checkbox", u"classdefinition",
    u"classdefinitionobject", u"commandbutton", u"connection", u"connectioninfo", u"connectobject",
    u"contextinformation", u"contextkeyword", u"corbabadcontext", u"corbabadinvorder", u"corbabadoperation",
    u"corbabadparam", u"corbabadtypecode", u"corbacommfailure", u"corbacurrent", u"corbadataconversion",
    u"corbafreemem", u"corbaimplimit", u"corbainitialize", u"corbainternal", u"corbaintfrepos",
    u"corbainvalidtransaction", u"corbainvflag", u"corbainvident", u"corbainvobjref", u"corbamarshal",
    u"corbanoimplement", u"corbanomemory", u"corbanopermission", u"corbanoresources", u"corbanoresponse",
    u"corbaobjadapter", u"corbaobject", u"corbaobjectnotexist", u"corbapersiststore", u"corbasystemexception",
    u"corbatransactionrequired", u"corbatransactionrolledback", u"corbatransient", u"corbaunion",
    u"corbaunknown", u"corbauserexception", u"cplusplus", u"datastore", u"dividebyzeroerror", u"dragobject",
    u"drawobject", u"dropdownlistbox", u"dropdownpicturelistbox", u"dynamicdescriptionarea",
    u"dynamicstagingarea", u"editmask", u"enumerationdefinition", u"enumerationitemdefinition",
    u"environment", u"error", u"errorlogging", u"exception", u"extobject", u"function_object", u"graph",
    u"graphicobject", u"graxis", u"grdispattr", u"groupbox", u"hprogressbar", u"hscrollbar", u"htrackbar",
    u"inet", u"inkedit", u"inkpicture", u"internetresult", u"kestruneorb", u"line", u"listbox", u"listview",
    u"listviewitem", u"mailfiledescription", u"mailmessage", u"mailrecipient", u"mailsession", u"mdiclient",
    u"menu", u"menucascade", u"message", u"monthcalendar", u"multilineedit", u"nonvisualobject",
    u"nullobjecterror", u"olecontrol", u"olecustomcontrol", u"oleobject", u"oleruntimeerror", u"olestorage",
    u"olestream", u"oletxnobject", u"omcontrol", u"omcustomcontrol", u"omembeddedcontrol", u"omobject",
    u"omstorage", u"omstream", u"orb", u"oval", u"picture", u"picturebutton", u"picturehyperlink",
    u"picturelistbox", u"pipeline", u"profilecall", u"profileclass", u"profileline", u"profileroutine",
    u"profiling", u"radiobutton", u"rectangle", u"remoteobject", u"richtextedit", u"roundrectangle",
    u"rowvane", u"rowvanechild", u"runtimeerror", u"rvobject", u"rvruntimeerror", u"scriptdefinition",
    u"service", u"simpletypedefinition", u"singlelineedit", u"sslcallback", u"sslserviceprovider",
    u"statichyperlink", u"statictext", u"structure", u"systemfunctions", u"tab", u"throwable", u"timing",
    u"traceactivitynode", u"tracebeginend", u"traceerror", u"traceesql", u"tracefile", u"tracegarbagecollect",
    u"traceline", u"traceobject", u"traceroutine", u"tracetree", u"tracetreeerror", u"tracetreeesql",
    u"tracetreegarbagecollect", u"tracetreeline", u"tracetreenode", u"tracetreeobject", u"tracetreeroutine",
    u"tracetreeuser", u"traceuser", u"transaction", u"transactionserver", u"treeview", u"treeviewitem",
    u"typedefinition", u"userobject", u"variablecardinalitydefinition", u"variabledefinition", u"vellobject",
    u"vprogressbar", u"vqtocppobject", u"vqxruntimeerror", u"vscrollbar", u"vtrackbar", u"window",
    u"windowobject",
};

constexpr std::u16string_view kSystemEnumerations[] = {
    u"accessiblerole", u"alignment", u"argcallingconvention", u"arrangeopen", u"arrangetypes", u"band",
    u"border", u"borderstyle", u"button", u"charset", u"clipboardformat", u"connectprivilege", u"converttype",
    u"cputypes", u"direction", u"displaysizemode", u"dragmodes", u"encoding", u"errorreturn",
    u"exceptionaction", u"fileaccess", u"filelock", u"filemode", u"filetype", u"fillpattern", u"fontcharset",
    u"fontfamily", u"fontpitch", u"graxisdatatype", u"grcolortype", u"grdatatype", u"grgraphtype",
    u"grlegendtype", u"grobjecttype", u"grresettype", u"grroundtotype", u"grscaletype", u"grscalevalue",
    u"grsorttype", u"grsymboltype", u"grtictype", u"helpcommand", u"htickmarks", u"icon",
    u"inkcollectionmode", u"inkcompressionmode", u"inkeditstatus", u"inkmode", u"inkpentip",
    u"inkpersistenceformat", u"inkpiceditmode", u"inkpicstatus", u"keycode", u"languageid", u"languagesortid",
    u"libdirtype", u"libexporttype", u"libimporttype", u"linestyle", u"listviewview", u"location",
    u"mailfiletype", u"maillogonoption", u"mailreadoption", u"mailrecipienttype", u"mailreturncode",
    u"maskdatatype", u"menuitemtype", u"menumergeoption", u"metadatatype", u"moncaldisplaystate",
    u"moncalrepeattype", u"object", u"olefunctioncalltype", u"omactivatetype", u"omactivation",
    u"omcontentsallowed", u"omdisplaytype", u"omlinkupdateoptions", u"ostypes", u"paragraphsetting",
    u"parmtype", u"pdfmethod", u"pointer", u"profileroutinekind", u"registryvaluetype", u"rowfocusind",
    u"rvbuffer", u"rvconflictresolution", u"rvitemstatus", u"saveastype", u"savemetadata", u"scriptkind",
    u"seektype", u"setpostype", u"sizemode", u"spacing", u"sqlpreviewfunction", u"sqlpreviewtype",
    u"stgreadmode", u"stgsharemode", u"tabposition", u"textcase", u"textstyle", u"timerkind",
    u"toolbaralignment", u"traceactivity", u"tracecategory", u"treenavigation", u"trigevent", u"typecategory",
    u"userobjects", u"valschemetype", u"varaccess", u"variablecardinalitytype", u"variablekind", u"vqtypes",
    u"vtextalign", u"vtickmarks", u"weekday", u"windowstate", u"windowtype", u"writemode",
};
// clang-format on

constexpr Words kReservedWords[] = {kKeywords, kBuiltInTypes, kSystemClasses, kSystemEnumerations};

static_assert(std::all_of(std::begin(kReservedWords), std::end(kReservedWords),
                          [](Words words) { return std::is_sorted(words.begin(), words.end()); }),
              "each list is searched by bisection");

bool IsReserved(std::u16string_view name) {
    return std::any_of(std::begin(kReservedWords), std::end(kReservedWords),
                       [name](Words words) { return std::binary_search(words.begin(), words.end(), name); });
}

}  // namespace

std::u16string VQCheckReservedWords::CheckName(std::u16string_view name) {
    std::u16string lowered = platform::AsciiLowered(name);
    return IsReserved(lowered) ? u"ws_" + lowered : lowered;
}

}  // namespace vq::soap
