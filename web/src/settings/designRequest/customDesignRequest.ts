/** The documents a custom design can be asked for, with their labels. */
export const customDesignDocumentTypes = [
  { value: "invoice", label: "Invoice" },
  { value: "quote", label: "Quote" },
  { value: "orderConfirmation", label: "Order confirmation" },
  { value: "packingNote", label: "Packing note" },
  { value: "creditNote", label: "Credit note" },
  { value: "debitNote", label: "Debit note" },
  { value: "purchaseOrder", label: "Purchase order" },
  { value: "consignment", label: "Consignment" },
  { value: "other", label: "Other / not sure" },
] as const;

export type CustomDesignRequest = {
  documentType: string;
  needs: string;
  branding: string;
  email: string;
  name: string;
};

/** The request may go once the needs and the e-mail address are filled in. */
export const canSendDesignRequest = (request: CustomDesignRequest): boolean =>
  request.needs.trim() !== "" && request.email.trim() !== "";

/** The helpdesk ticket a custom design request becomes. */
export function designRequestTicket(request: CustomDesignRequest, documentLabel: string | null) {
  return {
    title: documentLabel ? `Custom design request — ${documentLabel}` : "Custom design request",
    description: request.needs,
    expectedResult: request.branding,
    issueType: "custom_design",
    email: request.email,
    name: request.name,
    isPublic: false,
  };
}
