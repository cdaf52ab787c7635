import { Link } from "@tanstack/react-router";
import { useEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";

const moreTypes: Array<[string, string, string]> = [
  ["orderConfirmation", "doc_type.order_confirmation", "Order confirmation"],
  ["packingNote", "doc_type.packing_note", "Packing note"],
  ["creditNote", "doc_type.credit_note", "Credit note"],
  ["proformaInvoice", "doc_type.proforma_invoice", "Proforma invoice"],
  ["purchase", "doc_type.purchase", "Purchase"],
  ["purchaseOrder", "doc_type.purchase_order", "Purchase order"],
];

/** "+ Invoice", "+ Quote" and the "New ▾" menu of the other documents. */
export function NewDocumentMenu() {
  const { t } = useTranslation();
  const [open, setOpen] = useState(false);
  const closing = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(
    () => () => {
      if (closing.current !== null) clearTimeout(closing.current);
    },
    [],
  );
  return (
    <div className="d-flex gap-2 align-items-center">
      <Link to="/documents/$type/create" params={{ type: "invoice" }} className="btn btn-primary btn-sm">
        {t("label.plus_invoice", "+ Invoice")}
      </Link>
      <Link to="/documents/$type/create" params={{ type: "quote" }} className="btn btn-soft btn-sm">
        {t("label.plus_quote", "+ Quote")}
      </Link>
      <div className="position-relative">
        <button
          type="button"
          className="btn btn-soft btn-sm"
          aria-expanded={open}
          onClick={() => setOpen((value) => !value)}
          onBlur={() => {
            closing.current = setTimeout(() => setOpen(false), 150);
          }}
        >
          {t("label.new_menu", "New ▾")}
        </button>
        {open && (
          <div className="dropdown-menu dropdown-menu-end show" style={{ right: 0, left: "auto" }}>
            {moreTypes.map(([type, key, text]) => (
              <Link
                key={type}
                to="/documents/$type/create"
                params={{ type }}
                className="dropdown-item"
                onClick={() => setOpen(false)}
              >
                {t(key, text)}
              </Link>
            ))}
          </div>
        )}
      </div>
    </div>
  );
}
