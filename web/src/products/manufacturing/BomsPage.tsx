import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { QueryView } from "../../foundation/ui/QueryView";
import { bomsQuery } from "../api/manufacturing";
import { BomComponentsDialog } from "./BomComponentsDialog";
import { NewBomModal } from "./NewBomModal";

/** The bills of materials at /manufacturing/boms. */
export function BomsPage() {
  const { t } = useTranslation();
  const list = useQuery(bomsQuery());
  const [creating, setCreating] = useState(false);
  const [openId, setOpenId] = useState<string | null>(null);

  return (
    <div className="container-fluid py-3">
      <QueryView query={list}>
        {(boms) => (
          <>
            <div className="d-flex align-items-center mb-3">
              <h1 className="h4 mb-0 me-auto">{t("label.bills_of_materials", "Bills of materials")}</h1>
              <button type="button" className="btn btn-sm btn-primary" onClick={() => setCreating(true)}>
                {t("label.new_bom_button", "+ New BOM")}
              </button>
            </div>
            <table className="table align-middle">
              <thead>
                <tr>
                  <th>{t("label.finished_product", "Finished product")}</th>
                  <th>{t("label.version", "Version")}</th>
                  <th className="text-end">{t("label.output_qty", "Output qty")}</th>
                </tr>
              </thead>
              <tbody>
                {boms.length === 0 ? (
                  <tr>
                    <td colSpan={3} className="text-muted">
                      {t("label.no_boms_yet", "No BOMs yet.")}
                    </td>
                  </tr>
                ) : null}
                {boms.map((bom) => (
                  <tr key={String(bom.id)}>
                    <td>
                      <button
                        type="button"
                        className="btn btn-link p-0 text-start"
                        onClick={() => setOpenId(String(bom.id))}
                      >
                        {bom.productName ||
                          (bom.productId === null ? "—" : t("label.unnamed_product", "Unnamed product"))}
                      </button>
                    </td>
                    <td>v{bom.version}</td>
                    <td className="text-end">{bom.outputQuantity}</td>
                  </tr>
                ))}
              </tbody>
            </table>
          </>
        )}
      </QueryView>
      {creating ? <NewBomModal onClose={() => setCreating(false)} /> : null}
      {openId !== null ? <BomComponentsDialog bomId={openId} onClose={() => setOpenId(null)} /> : null}
    </div>
  );
}
