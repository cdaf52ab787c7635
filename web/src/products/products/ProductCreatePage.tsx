import { useQuery } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import { useEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { FieldErrorsError } from "../../foundation/api/fieldErrors";
import { getCurrencySymbol } from "../../foundation/format/numberFormat";
import { SequenceNumberField } from "../../foundation/format/SequenceNumberField";
import { Alert } from "../../foundation/ui/Badge";
import { useFlash } from "../../foundation/ui/ToastProvider";
import {
  createProduct,
  productDuplicateSourceQuery,
  productFormOptionsQuery,
  productFormOptionsSchema,
  type ProductTranslation,
} from "../api/products";
import { FileDropZone } from "./FileDropZone";
import { ImageDropZone } from "./ImageDropZone";
import {
  duplicateForm,
  emptyProductForm,
  productFormNumberErrors,
  productFormToPayload,
  type ProductForm,
} from "./productForm";
import { ProductFormTabs } from "./ProductFormTabs";
import { sendStagedItems } from "./stagedUploads";
import { TranslationRows } from "./TranslationRows";
import { useOnePress } from "../../foundation/actions/useOnePress";
import { useLeaveGuard } from "../../foundation/navigation/useLeaveGuard";

export type ProductCreatePageProps = { manualNumber: boolean; from?: string };

const noOptions = productFormOptionsSchema.parse({});

/** The new-product page; with `from` it starts as a copy of that product. */
export function ProductCreatePage({ manualNumber, from }: ProductCreatePageProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const options = useQuery(productFormOptionsQuery()).data ?? noOptions;
  const source = useQuery({ ...productDuplicateSourceQuery(from ?? ""), enabled: from !== undefined });
  const [form, setForm] = useState<ProductForm>(() => ({
    ...emptyProductForm(),
    manuallyAccountNumber: manualNumber,
  }));
  const [errors, setErrors] = useState<Record<string, string>>({});
  const [formAlert, setFormAlert] = useState(false);
  const [saving, setSaving] = useState(false);
  const [image, setImage] = useState<File | null>(null);
  const [files, setFiles] = useState<File[]>([]);
  const [translations, setTranslations] = useState<ProductTranslation[]>([]);
  const copied = useRef(false);
  const [dirty, setDirty] = useState(false);
  const guard = useLeaveGuard(dirty);

  useEffect(() => {
    if (copied.current || !source.data) return;
    copied.current = true;
    setForm({ ...duplicateForm(source.data.form.product), manuallyAccountNumber: manualNumber });
    setTranslations(source.data.translations.map((row) => ({ ...row, id: "" })));
  }, [source.data, manualNumber]);

  const set = <K extends keyof ProductForm>(field: K, value: ProductForm[K]) => {
    setDirty(true);
    setForm((previous) => ({ ...previous, [field]: value }));
  };

  const savePress = useOnePress();
  const save = () =>
    savePress.run(async () => {
      const numberErrors = productFormNumberErrors(form);
      if (Object.keys(numberErrors).length > 0) {
        setErrors(numberErrors);
        return;
      }
      setSaving(true);
      setFormAlert(false);
      try {
        const id = await createProduct(productFormToPayload(form));
        // Created: what was typed is saved, so moving on to the product asks nothing.
        guard.release();
        if (id === null) {
          flash.success("product_create_success", "Product successfully created.");
          void navigate({ to: "/product" });
          return;
        }
        const failed = await sendStagedItems(id, { image, files, translations });
        flash.success("product_create_success", "Product successfully created.");
        void navigate({
          to: "/product/edit/$id",
          params: { id },
          search: failed.length > 0 ? { stagedFailed: failed.join(",") } : {},
        });
      } catch (error) {
        if (error instanceof FieldErrorsError) {
          setErrors(error.fieldErrors);
          setFormAlert(Object.keys(error.fieldErrors).length === 0);
        } else {
          flash.toast.error(
            error instanceof Error && error.message ? error.message : "Could not create the product.",
          );
        }
      } finally {
        setSaving(false);
      }
    });

  const sourceName = source.data ? String(source.data.form.product.name ?? "") : "";
  return (
    <div className="container-fluid py-3">
      <RecordHeader back={{ to: "/product" }} label={t("label.new_product_title", "New product")} />
      {from !== undefined && source.isError ? (
        <Alert tone="error">
          {t(
            "label.duplicate_source_failed",
            "The product to duplicate could not be loaded. You can still fill the form in by hand.",
          )}
        </Alert>
      ) : null}
      {from !== undefined && source.data ? (
        <Alert tone="info">
          {t("label.duplicate_notice", {
            defaultValue:
              "This is a copy of {{name}}. Nothing is saved until you press Save. The product number, serial number, EAN, stock on hand, images and attachments are not copied.",
            name: sourceName,
          })}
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
          void save();
        }}
      >
        <div className="qv-form-narrow mb-3">
          <SequenceNumberField
            type="product"
            label={t("label.product_number", "Product number")}
            value={form.productNumber}
            onChange={(number, manual) =>
              setForm((previous) => ({ ...previous, productNumber: number, manuallyAccountNumber: manual }))
            }
          />
        </div>
        <ProductFormTabs
          state={{ form, set, errors, options, mode: "create" }}
          currencySymbol={options.currencySymbol ?? getCurrencySymbol("€")}
          media={
            <>
              <ImageDropZone image={image} onChange={setImage} />
              <FileDropZone files={files} onChange={setFiles} />
              <p className="small text-muted mt-2">
                {t(
                  "label.uploaded_on_save_note",
                  "Added images and files are uploaded automatically when you save the product.",
                )}
              </p>
            </>
          }
          translations={
            <div>
              <p className="text-muted small">
                {t(
                  "label.translations_saved_with_product",
                  "Translations are saved together with the product.",
                )}
              </p>
              <TranslationRows rows={translations} onChange={setTranslations} languages={options.languages} />
            </div>
          }
        />
        <div className="mt-3">
          <button type="submit" className="btn btn-primary" disabled={saving}>
            {saving ? <span className="spinner-border spinner-border-sm me-1" aria-hidden="true" /> : null}
            {t("label.save_product", "Save product")}
          </button>
        </div>
      </form>
    </div>
  );
}
