import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { ProductComboBox } from "../../shared/products/ProductComboBox";
import { fetchProducts, useProductSearch, type ProductRecord } from "../../shared/products/productSearch";
import { Alert } from "../../foundation/ui/Badge";
import { FormField } from "../../foundation/ui/FormField";
import { AmountInput } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import { Select } from "../../foundation/ui/Select";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { bomKitsQuery, useCreateBom } from "../api/manufacturing";
import { countOrOne } from "./manufacturingModel";
import { RoutingSelect } from "./RoutingSelect";

export type NewBomModalProps = { onClose: () => void };

/** A new bill of materials, empty or with the product lines of a kit copied in. */
export function NewBomModal({ onClose }: NewBomModalProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const initial = useProductSearch(true);
  const kits = useQuery(bomKitsQuery()).data ?? [];
  const create = useCreateBom();
  const [product, setProduct] = useState<{ id: string | number; name: string } | null>(null);
  const [version, setVersion] = useState("1");
  const [output, setOutput] = useState("1");
  const [routingId, setRoutingId] = useState<string | null>(null);
  const [kitId, setKitId] = useState<string | null>(null);
  const kitOptions = kits.map((kit) => ({ value: String(kit.id), label: kit.name || String(kit.id) }));
  const submit = () => {
    if (product === null) return;
    create.mutate(
      {
        body: {
          productId: product.id,
          version: countOrOne(version),
          outputQuantity: countOrOne(output),
          routingId,
        },
        kitId,
      },
      {
        onSuccess: (created) => {
          if (kitId !== null && created.copied !== null) {
            const values = { copied: created.copied, skipped: created.skipped };
            flash.toast.success(
              created.skipped > 0
                ? t(
                    "mfg.bom_seeded_with_skips",
                    "{{copied}} components copied, {{skipped}} kit lines skipped (no product).",
                    values,
                  )
                : t("mfg.bom_seeded", "{{copied}} components copied from the kit.", values),
            );
          } else flash.success("bom_success_create", "Bill of materials created.");
          onClose();
        },
      },
    );
  };
  return (
    <Modal
      show
      onHide={onClose}
      title={t("label.new_bom", "New BOM")}
      footer={
        <>
          <button type="button" className="btn btn-secondary" onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </button>
          <button
            type="button"
            className="btn btn-primary"
            disabled={product === null || create.isPending}
            onClick={submit}
          >
            {t("label.create", "Create")}
          </button>
        </>
      }
    >
      {create.isError ? <Alert tone="error">{create.error.message}</Alert> : null}
      <div className="mb-3">
        <span className="form-label d-block">{t("label.finished_product", "Finished product")}</span>
        <ProductComboBox<ProductRecord>
          displayValue={product?.name ?? null}
          loadOptions={(query) => fetchProducts(query, 20)}
          initialOptions={initial}
          onConfirm={(chosen) => {
            const first = chosen[0];
            if (first) setProduct({ id: first.id, name: first.name || String(first.id) });
          }}
          onClear={() => setProduct(null)}
          placeholder={t("label.search_products", "Search products…")}
          ariaLabel={t("label.finished_product", "Finished product")}
        />
        <div className="form-text">
          {t("label.bom_product_help", "The product this bill of materials makes.")}
        </div>
      </div>
      <div className="row g-2">
        <div className="col">
          <FormField label={t("label.version", "Version")} htmlFor="bom-version">
            <AmountInput
              id="bom-version"
              value={version}
              onChange={(event) => setVersion(event.target.value)}
            />
          </FormField>
        </div>
        <div className="col">
          <FormField label={t("label.output_quantity", "Output quantity")} htmlFor="bom-output">
            <AmountInput id="bom-output" value={output} onChange={(event) => setOutput(event.target.value)} />
          </FormField>
        </div>
      </div>
      <RoutingSelect id="bom-routing" value={routingId} onChange={setRoutingId} />
      <FormField
        label={t("label.copy_components_from_kit", "Copy components from a kit")}
        htmlFor="bom-kit"
        help={t(
          "label.bom_kit_help",
          "Optional — copies the product lines of that kit in as components. It is a copy: editing the kit later does not change this BOM.",
        )}
      >
        <Select
          inputId="bom-kit"
          options={kitOptions}
          placeholder={t("label.start_empty", "Start empty")}
          menuPortal
          value={kitOptions.find((option) => option.value === kitId) ?? null}
          onChange={(option) => setKitId(option?.value ?? null)}
        />
      </FormField>
    </Modal>
  );
}
