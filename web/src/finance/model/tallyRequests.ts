// The two XML requests sent to a TallyPrime server on this computer. The texts are fixed to
// the byte, so the server's answers can be parsed the same way every time.

/** Escapes text for an XML element: "&" first, so the other entities are not escaped twice. */
export function xmlEscape(text: string): string {
  return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
}

function collectionRequest(id: string, staticVariables: string, type: string, methods: string[]): string {
  return [
    "<ENVELOPE>",
    "<HEADER>",
    "<VERSION>1</VERSION>",
    "<TALLYREQUEST>Export</TALLYREQUEST>",
    "<TYPE>Collection</TYPE>",
    `<ID>${id}</ID>`,
    "</HEADER>",
    "<BODY>",
    "<DESC>",
    "<STATICVARIABLES>",
    staticVariables,
    "</STATICVARIABLES>",
    "<TDL>",
    "<TDLMESSAGE>",
    `<COLLECTION NAME="${id}" ISMODIFY="No">`,
    `<TYPE>${type}</TYPE>`,
    ...methods.map((method) => `<NATIVEMETHOD>${method}</NATIVEMETHOD>`),
    "</COLLECTION>",
    "</TDLMESSAGE>",
    "</TDL>",
    "</DESC>",
    "</BODY>",
    "</ENVELOPE>",
  ].join("\n");
}

const exportFormat = "<SVEXPORTFORMAT>$$SysName:XML</SVEXPORTFORMAT>";

/** Asks for the names of the companies open in TallyPrime. */
export function tallyCompaniesRequest(): string {
  return collectionRequest("KestraneCompanies", exportFormat, "Company", ["Name"]);
}

/** Asks for one company's ledgers with the fields the import reads. */
export function tallyLedgersRequest(company: string): string {
  return collectionRequest(
    "KestraneLedgers",
    `${exportFormat}\n<SVCURRENTCOMPANY>${xmlEscape(company)}</SVCURRENTCOMPANY>`,
    "Ledger",
    [
      "Name",
      "Parent",
      "GUID",
      "AlterID",
      "ReservedName",
      "PartyGSTIN",
      "LedgerStateName",
      "MailingName",
      "OpeningBalance",
    ],
  );
}
