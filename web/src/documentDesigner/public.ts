// What other subsystems may use of the document designer: the read-only canvas that draws a
// document in its design (the documents' live preview) and the design data it draws.
export { parseDesignerData } from "./model/designSchemas";
export type { DocumentData } from "./model/designFormat";

/** The canvas's code, loaded when a preview first draws it rather than with the page. */
export const loadDocumentCanvas = () => import("./documentCanvas/DocumentCanvas");
