import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { ProductComboBox } from "../../shared/products/ProductComboBox";
import { fetchProducts, useProductSearch, type ProductRecord } from "../../shared/products/productSearch";
import { Alert } from "../../foundation/ui/Badge";
import { AmountInput } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { bomQuery, useSaveBomComponents, type BomDetail } from "../api/manufacturing";
import { addComponents, componentsBody, type ComponentLine } from "./manufacturingModel";
import { RoutingSelect } from "./RoutingSelect";

export type BomComponentsDialogProps = { bomId: string; onClose: () => void };

type Draft = {
  source: BomDetail | undefined;
  routingId: string | null;
  lines: ComponentLine[];
  changed: boolean;
};

function draftOf(bom: BomDetail | undefined): Draft {
  return {
    source: bom,
    routingId: bom?.routingId === null || bom === undefined ? null : String(bom.routingId),
    lines: (bom?.lines ?? []).map((line) => ({
      componentProductId: line.componentProductId,
      name: line.componentName,
      quantityPer: String(line.quantityPer),
      scrapPct: String(line.scrapPct),
    })),
    changed: false,
  };
}

/** The components of one BOM and its routing, saved together. */
export function BomComponentsDialog({ bomId, onClose }: BomComponentsDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const bom = useQuery(bomQuery(bomId));
  const initial = useProductSearch(true);
  const save = useSaveBomComponents(bomId);
  const [draft, setDraft] = useState<Draft>(() => draftOf(bom.data));
  // A new answer refills the dialog only while nothing typed here is unsaved.
  if (bom.data !== draft.source && !draft.changed) setDraft(draftOf(bom.data));
  const edit = (next: Partial<Draft>) => setDraft({ ...draft, ...next, changed: true });
  const unnamed = t("label.unnamed_product", "Unnamed product");

  const submit = () => {
    const stored = bom.data?.routingId === null || bom.data === undefined ? null : String(bom.data.routingId);
    save.mutate(
      {
        routingId: draft.routingId === stored ? undefined : draft.routingId,
        lines: componentsBody(draft.lines),
      },
      {
        onSuccess: () => {
          flash.success("bom_lines_save_success", "Components saved.");
          onClose();
        },
      },
    );
  };

  return (
    <Modal
      show
      size="lg"
      onHide={onClose}
      title={t("label.bom_components", "BOM components")}
      footer={
        <>
          <button type="button" className="btn btn-secondary" onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </button>
          <button
            type="button"
            className="btn btn-primary"
            disabled={bom.data === undefined || save.isPending}
            onClick={submit}
          >
            {t("label.save", "Save")}
          </button>
        </>
      }
    >
      {save.isError ? <Alert tone="error">{save.error.message}</Alert> : null}
      {bom.isError ? <Alert tone="error">{bom.error.message}</Alert> : null}
      {bom.isPending ? <p className="text-muted">{t("label.loading", "Loading…")}</p> : null}
      {bom.data ? (
        <>
          <RoutingSelect
            id="bom-components-routing"
            value={draft.routingId}
            onChange={(routingId) => edit({ routingId })}
          />
          <div className="mb-3">
            <span className="form-label d-block">{t("label.add_products", "Add products")}</span>
            <ProductComboBox<ProductRecord>
              displayValue={null}
              isPurchase
              loadOptions={(query) => fetchProducts(query, 20)}
              initialOptions={initial}
              onConfirm={(chosen) => edit({ lines: addComponents(draft.lines, chosen) })}
              placeholder={t("label.search_products", "Search products…")}
              ariaLabel={t("label.add_products", "Add products")}
            />
            <div className="form-text">
              {t("label.bom_components_help", "The products used up to make this one.")}
            </div>
          </div>
          <table className="table table-sm align-middle">
            <thead>
              <tr>
                <th>{t("label.product", "Product")}</th>
                <th style={{ width: "9rem" }}>{t("label.qty_per_output", "Qty / output")}</th>
                <th style={{ width: "8rem" }}>{t("label.scrap_pct", "Scrap %")}</th>
                <th />
              </tr>
            </thead>
            <tbody>
              {draft.lines.length === 0 ? (
                <tr>
                  <td colSpan={4} className="text-muted">
                    {t("label.no_components_yet", "No components yet.")}
                  </td>
                </tr>
              ) : null}
              {draft.lines.map((line) => {
                const name = line.name || unnamed;
                const change = (fields: Partial<ComponentLine>) =>
                  edit({
                    lines: draft.lines.map((entry) => (entry === line ? { ...entry, ...fields } : entry)),
                  });
                return (
                  <tr key={String(line.componentProductId)}>
                    <td>{name}</td>
                    <td>
                      <AmountInput
                        size="sm"
                        aria-label={`${t("label.qty_per_output", "Qty / output")} ${name}`}
                        value={line.quantityPer}
                        onChange={(event) => change({ quantityPer: event.target.value })}
                      />
                    </td>
                    <td>
                      <AmountInput
                        size="sm"
                        aria-label={`${t("label.scrap_pct", "Scrap %")} ${name}`}
                        value={line.scrapPct}
                        onChange={(event) => change({ scrapPct: event.target.value })}
                      />
                    </td>
                    <td>
                      <button
                        type="button"
                        className="btn btn-link btn-sm text-danger"
                        onClick={() => edit({ lines: draft.lines.filter((entry) => entry !== line) })}
                      >
                        {t("label.remove", "Remove")}
                      </button>
                    </td>
                  </tr>
                );
              })}
            </tbody>
          </table>
        </>
      ) : null}
    </Modal>
  );
}
