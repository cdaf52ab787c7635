import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { FieldErrorsError } from "../../foundation/api/fieldErrors";
import { getCurrencySymbol } from "../../foundation/format/numberFormat";
import { SequenceNumberField } from "../../foundation/format/SequenceNumberField";
import { Alert } from "../../foundation/ui/Badge";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { productFormQuery, useUpdateProduct, type ProductFormAnswer } from "../api/products";
import { ProductAttachmentsPanel } from "../productView/ProductAttachmentsPanel";
import { ProductImagesPanel } from "../productView/ProductImagesPanel";
import { EditTranslationsTab } from "./EditTranslationsTab";
import {
  productFormNumberErrors,
  productFormToPayload,
  productToForm,
  stagedFailedNames,
  type ProductForm,
} from "./productForm";
import { ProductFormTabs } from "./ProductFormTabs";
import { useLeaveGuard } from "../../foundation/navigation/useLeaveGuard";

const formOf = (answer: ProductFormAnswer): ProductForm => ({
  ...productToForm(answer.product),
  productNumber: answer.productNumber ?? "",
});

export type ProductEditPageProps = { productId: string; stagedFailed?: string };

/** The edit page of a product. */
export function ProductEditPage({ productId, stagedFailed }: ProductEditPageProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const queryClient = useQueryClient();
  const answer = useQuery(productFormQuery(productId));
  const update = useUpdateProduct(productId);
  const [form, setForm] = useState<ProductForm | null>(() => (answer.data ? formOf(answer.data) : null));
  const [dirty, setDirty] = useState(false);
  useLeaveGuard(dirty);
  const [errors, setErrors] = useState<Record<string, string>>({});
  const [formAlert, setFormAlert] = useState(false);
  const [saved, setSaved] = useState(false);
  const [showStaged, setShowStaged] = useState(true);

  // A fresh answer refills the form only while nothing typed is waiting to be saved, so a
  // refetch never throws away what the user typed; the form's own save refills it too.
  const [seen, setSeen] = useState(answer.data);
  if (answer.data !== seen) {
    setSeen(answer.data);
    if (answer.data && !dirty) setForm(formOf(answer.data));
  }

  useEffect(() => {
    if (!saved) return;
    const timer = window.setTimeout(() => setSaved(false), 2000);
    return () => window.clearTimeout(timer);
  }, [saved]);

  if (answer.isPending)
    return <p className="container-fluid py-3 text-muted">{t("label.loading", "Loading…")}</p>;
  if (answer.isError)
    return (
      <div className="container-fluid py-3">
        <Alert tone="error">{answer.error.message}</Alert>
      </div>
    );
  if (form === null) return null;

  const set = <K extends keyof ProductForm>(field: K, value: ProductForm[K]) => {
    setDirty(true);
    setForm((previous) => (previous === null ? previous : { ...previous, [field]: value }));
  };

  const save = () => {
    setFormAlert(false);
    const numberErrors = productFormNumberErrors(form);
    if (Object.keys(numberErrors).length > 0) {
      setErrors(numberErrors);
      return;
    }
    update.mutate(productFormToPayload(form), {
      onSuccess: () => {
        setErrors({});
        setDirty(false);
        const fresh = queryClient.getQueryData(productFormQuery(productId).queryKey);
        if (fresh) setForm(formOf(fresh));
        setSaved(true);
        flash.success("product_modify_success", "Product update successful.");
      },
      onError: (error) => {
        if (error instanceof FieldErrorsError) {
          setErrors(error.fieldErrors);
          setFormAlert(Object.keys(error.fieldErrors).length === 0);
        } else flash.toast.error(error.message || "Could not update the product.");
      },
    });
  };

  const name = String(answer.data.product.name ?? "") || t("label.unnamed", "(unnamed)");
  const failedNames = stagedFailedNames(stagedFailed);
  return (
    <div className="container-fluid py-3">
      <RecordHeader
        back={{ to: "/product/view/$id", params: { id: productId } }}
        label={t("label.edit_product", "Edit product")}
        recordName={name}
      />
      {failedNames.length > 0 && showStaged ? (
        <Alert tone="warning" onDismiss={() => setShowStaged(false)}>
          {t(
            "label.staged_failed_lead",
            "The product was created, but some of the items added on the create form could not be saved: ",
          )}
          <strong>{failedNames.join(", ")}</strong>
          {t("label.staged_failed_tail", ". Please re-add them on the matching tab below.")}
        </Alert>
      ) : null}
      {formAlert ? (
        <Alert tone="error">
          {t("label.failed_to_save_check_form", "Failed to save. Please check the form.")}
        </Alert>
      ) : null}
      <form
        onSubmit={(event) => {
          event.preventDefault();
          save();
        }}
      >
        <div className="qv-form-narrow mb-3">
          <SequenceNumberField
            type="product"
            keepValue
            label={t("label.product_number", "Product number")}
            value={form.productNumber}
            onChange={(number) => set("productNumber", number)}
          />
        </div>
        <ProductFormTabs
          state={{ form, set, errors, options: answer.data, mode: "edit" }}
          currencySymbol={answer.data.currencySymbol ?? getCurrencySymbol("€")}
          media={
            <div className="d-grid gap-3 mb-3">
              <ProductImagesPanel productId={productId} />
              <ProductAttachmentsPanel productId={productId} />
            </div>
          }
          translations={<EditTranslationsTab productId={productId} />}
        />
        <div className="d-flex align-items-center gap-2 mt-3">
          <button type="submit" className="btn btn-primary" disabled={update.isPending}>
            {update.isPending ? (
              <span className="spinner-border spinner-border-sm me-1" aria-hidden="true" />
            ) : null}
            {t("label.save_changes", "Save changes")}
          </button>
          {saved ? <span className="text-success">{t("label.saved", "Saved")}</span> : null}
        </div>
      </form>
    </div>
  );
}
