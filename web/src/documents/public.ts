// What other subsystems may use of the documents: the line and total arithmetic, which the
// till and the free tools compute with too.
export {
  computeDocumentTotals,
  computeLineAmount,
  splitGst,
  type DocumentTotals,
  type GstComponent,
  type LineAmount,
  type LineDiscountScope,
  type MoneyLine,
} from "./money/money";
