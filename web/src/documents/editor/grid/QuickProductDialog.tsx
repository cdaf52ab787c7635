import { useState, type ChangeEvent, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../../../foundation/ui/Badge";
import { Button } from "../../../foundation/ui/Button";
import { FormField } from "../../../foundation/ui/FormField";
import { Input, Textarea } from "../../../foundation/ui/Input";
import { Modal } from "../../../foundation/ui/Modal";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import type { DocumentTaxCode } from "../../api/documentSchemas";
import type { ProductRecord } from "../../../shared/products/productSearch";
import {
  createProduct,
  ProductRefusedError,
  quickProductBody,
  type QuickProductFields,
} from "./quickProduct";
import { useGuardedMutation } from "../../../foundation/actions/useGuardedMutation";
import { NumberInput } from "../../../foundation/ui/NumberInput";

export type QuickProductPrefill = {
  name: string;
  description: string | null;
  price: string | null;
  unitId: string | null;
  taxCodeId: string | null;
  hsnCode: string | null;
};

export type QuickProductDialogProps = {
  isPurchase: boolean;
  taxCodes: readonly DocumentTaxCode[];
  units: readonly { id: string; code: string; label: string }[];
  taxTerm: string;
  isGst: boolean;
  prefill: QuickProductPrefill;
  onHide: () => void;
  onProductReady: (product: ProductRecord) => void;
};

/** Creates a product from a line without leaving the document. */
export function QuickProductDialog({
  isPurchase,
  taxCodes,
  units,
  taxTerm,
  isGst,
  prefill,
  onHide,
  onProductReady,
}: QuickProductDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const [fields, setFields] = useState<QuickProductFields>({
    name: prefill.name,
    articleCode: "",
    price: prefill.price ?? "",
    unitId: prefill.unitId ?? "",
    taxCodeId: prefill.taxCodeId ?? "",
    hsnCode: prefill.hsnCode ?? "",
    description: prefill.description ?? "",
  });
  const [fieldErrors, setFieldErrors] = useState<Record<string, string>>({});
  const [formError, setFormError] = useState<string | null>(null);
  const set = (patch: Partial<QuickProductFields>) => setFields((current) => ({ ...current, ...patch }));
  const priceField = isPurchase ? "purchasePrice" : "salePrice";
  const taxField = isPurchase ? "purchaseTaxCode" : "saleTaxCode";

  const create = useGuardedMutation({
    mutationFn: () => createProduct(quickProductBody(fields, isPurchase, taxCodes)),
    onMutate: () => {
      setFieldErrors({});
      setFormError(null);
    },
    onSuccess: ({ id }) => {
      flash.success("product_success_create", "Product successfully created.");
      onHide();
      const price = fields.price.trim() === "" ? null : fields.price.trim();
      const taxCodeId = fields.taxCodeId === "" ? null : fields.taxCodeId;
      onProductReady({
        id,
        name: fields.name.trim(),
        description: fields.description.trim() || null,
        articleCode: fields.articleCode.trim() || null,
        productNumber: null,
        hsnCode: fields.hsnCode.trim() || null,
        salePrice: isPurchase ? null : price,
        purchasePrice: isPurchase ? price : null,
        taxCodeId: isPurchase ? null : taxCodeId,
        purchaseTaxCodeId: isPurchase ? taxCodeId : null,
        unitId: fields.unitId === "" ? null : fields.unitId,
        ledgerAccountId: null,
        purchaseLedgerAccountId: null,
        isStockItem: false,
        stockQuantity: null,
        stockMinimalQuantity: null,
        isGroup: false,
        isImploded: false,
        quantityDefault: null,
        discount: null,
        discountType: null,
      });
    },
    onError: (failure) => {
      if (failure instanceof ProductRefusedError && Object.keys(failure.fieldErrors).length > 0) {
        setFieldErrors(failure.fieldErrors);
      } else {
        setFormError(
          failure instanceof Error && failure.message
            ? failure.message
            : "Could not create the product. Please try again.",
        );
      }
    },
  });

  const title = t("label.create_product", "Create product");
  return (
    <Modal
      show
      onHide={onHide}
      title={title}
      footer={
        <Button
          variant="primary"
          disabled={fields.name.trim() === ""}
          loading={create.isPending}
          onClick={() => create.mutate()}
        >
          {t("label.create", "Create")}
        </Button>
      }
    >
      {formError && <Alert tone="error">{formError}</Alert>}
      <FormField label={t("label.name", "Name")} required error={fieldErrors.name}>
        <Input
          autoFocus
          value={fields.name}
          isInvalid={!!fieldErrors.name}
          onChange={(event) => set({ name: event.target.value })}
        />
      </FormField>
      <FormField label={t("label.article_code", "Article code")} error={fieldErrors.articleCode}>
        <Input
          value={fields.articleCode}
          isInvalid={!!fieldErrors.articleCode}
          onChange={(event) => set({ articleCode: event.target.value })}
        />
      </FormField>
      <FormField
        label={isPurchase ? t("label.purchase_price", "Purchase price") : t("label.sale_price", "Sale price")}
        error={fieldErrors[priceField]}
      >
        <NumberInput
          value={fields.price}
          isInvalid={!!fieldErrors[priceField]}
          onChange={(event) => set({ price: event.target.value })}
        />
      </FormField>
      <FormField label={t("label.unit", "Unit")} error={fieldErrors.unitId}>
        <OptionSelect value={fields.unitId} onChange={(event) => set({ unitId: event.target.value })}>
          <option value="">{t("label.none", "None")}</option>
          {units.map((unit) => (
            <option key={unit.id} value={unit.id}>
              {unit.label}
            </option>
          ))}
        </OptionSelect>
      </FormField>
      <FormField label={`${taxTerm} ${t("label.code", "code")}`} error={fieldErrors[taxField]}>
        <OptionSelect value={fields.taxCodeId} onChange={(event) => set({ taxCodeId: event.target.value })}>
          <option value="">{t("label.none", "None")}</option>
          {taxCodes.map((code) => (
            <option key={code.id} value={code.id}>
              {code.label}
            </option>
          ))}
        </OptionSelect>
      </FormField>
      {isGst && (
        <FormField label={t("label.hsn_sac_code", "HSN / SAC code")} error={fieldErrors.hsnCode}>
          <Input
            placeholder="998314"
            value={fields.hsnCode}
            isInvalid={!!fieldErrors.hsnCode}
            onChange={(event) => set({ hsnCode: event.target.value })}
          />
        </FormField>
      )}
      <FormField label={t("label.description", "Description")} error={fieldErrors.description}>
        <Textarea
          rows={2}
          value={fields.description}
          onChange={(event) => set({ description: event.target.value })}
        />
      </FormField>
    </Modal>
  );
}

type OptionSelectProps = {
  id?: string;
  value: string;
  isInvalid?: boolean;
  onChange: (event: ChangeEvent<HTMLSelectElement>) => void;
  children: ReactNode;
  "aria-invalid"?: boolean;
  "aria-describedby"?: string;
};

function OptionSelect({ id, value, isInvalid = false, onChange, children, ...aria }: OptionSelectProps) {
  return (
    <select
      id={id}
      className={`form-select${isInvalid ? " is-invalid" : ""}`}
      value={value}
      onChange={onChange}
      {...aria}
    >
      {children}
    </select>
  );
}
