import { useQuery } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { FormField } from "../../foundation/ui/FormField";
import { Input, Textarea } from "../../foundation/ui/Input";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { catalogProductsQuery, catalogQuery, useSaveCatalog, type CatalogProduct } from "../api/catalogs";
import { filterCatalogProducts, toggleChosen } from "./catalogProducts";

export type CatalogFormPageProps = { catalogId?: string };

type Draft = { name: string; description: string; chosen: string[] };

/** Create or edit a catalog: its name, description and chosen products. */
export function CatalogFormPage({ catalogId }: CatalogFormPageProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const editing = catalogId !== undefined;
  const stored = useQuery({ ...catalogQuery(catalogId ?? ""), enabled: editing });
  const all = useQuery({ ...catalogProductsQuery(), enabled: !editing });
  const save = useSaveCatalog(catalogId);
  const [draft, setDraft] = useState<Draft | null>(null);
  const [filter, setFilter] = useState("");

  const loaded: Draft | null = editing
    ? stored.data
      ? {
          name: stored.data.catalog.name ?? "",
          description: stored.data.catalog.description ?? "",
          chosen: stored.data.selectedProductIds,
        }
      : null
    : { name: "", description: "", chosen: [] };
  const shown = draft ?? loaded;
  const products: CatalogProduct[] | undefined = editing ? stored.data?.products : all.data;
  const productsPending = editing ? stored.isPending : all.isPending;

  if (editing && stored.isError)
    return (
      <div className="container-fluid py-3">
        <Alert tone="error">{stored.error.message}</Alert>
      </div>
    );
  if (shown === null)
    return <p className="container-fluid py-3 text-muted">{t("label.loading", "Loading…")}</p>;

  const change = (patch: Partial<Draft>) => setDraft({ ...shown, ...patch });
  const visible = filterCatalogProducts(products ?? [], filter);
  return (
    <div className="container-fluid py-3">
      <RecordHeader
        back={{ to: "/product/catalogs" }}
        recordName={editing ? (stored.data?.catalog.name ?? "") : t("label.new_catalog_title", "New catalog")}
      />
      {save.isError ? <Alert tone="error">{save.error.message}</Alert> : null}
      <form
        onSubmit={(event) => {
          event.preventDefault();
          save.mutate(
            {
              name: shown.name,
              description: shown.description.trim() === "" ? null : shown.description,
              productIds: shown.chosen,
            },
            {
              onSuccess: () => {
                if (editing) flash.success("product_catalog_success_update", "Catalog successfully updated.");
                else {
                  flash.success("product_catalog_success_create", "Catalog successfully created.");
                  void navigate({ to: "/product/catalogs" });
                }
              },
            },
          );
        }}
      >
        <div className="row g-3">
          <div className="col-lg-5">
            <FormField label={t("label.name", "Name")} required>
              <Input value={shown.name} onChange={(event) => change({ name: event.target.value })} />
            </FormField>
            <FormField label={t("label.description", "Description")}>
              <Textarea
                rows={3}
                value={shown.description}
                onChange={(event) => change({ description: event.target.value })}
              />
            </FormField>
          </div>
          <div className="col-lg-7">
            <div className="d-flex align-items-center gap-2 mb-2">
              <h2 className="h6 mb-0">{t("label.products_in_catalog", "Products in catalog")}</h2>
              <Badge tone="primary">{shown.chosen.length}</Badge>
            </div>
            <input
              className="form-control form-control-sm mb-2"
              placeholder={t("label.search_products", "Search products…")}
              aria-label={t("label.search_products", "Search products…")}
              value={filter}
              onChange={(event) => setFilter(event.target.value)}
            />
            <div className="border rounded overflow-auto" style={{ height: 340 }}>
              {productsPending ? (
                <p className="text-muted p-2 mb-0">{t("label.loading_products", "Loading products…")}</p>
              ) : null}
              {!productsPending && (products ?? []).length === 0 ? (
                <p className="text-muted p-2 mb-0">
                  {t("label.no_products_available", "No products available.")}
                </p>
              ) : null}
              {!productsPending && (products ?? []).length > 0 && visible.length === 0 ? (
                <p className="text-muted p-2 mb-0">{t("label.no_products_match", "No products match.")}</p>
              ) : null}
              {visible.map((product) => {
                const checked = shown.chosen.includes(product.id);
                return (
                  <label
                    key={product.id}
                    className="d-flex align-items-center gap-2 px-2 py-1 border-bottom m-0"
                  >
                    <input
                      type="checkbox"
                      className="form-check-input m-0"
                      checked={checked}
                      onChange={() => change({ chosen: toggleChosen(shown.chosen, product.id) })}
                    />
                    <span className="flex-grow-1">{product.name ?? "—"}</span>
                    <span className="text-muted small">{`#${product.productNumber ?? ""}`}</span>
                  </label>
                );
              })}
            </div>
          </div>
        </div>
        <button
          type="submit"
          className="btn btn-primary mt-3"
          disabled={save.isPending || shown.name.trim() === ""}
        >
          {editing ? t("label.save_changes", "Save changes") : t("label.create_catalog", "Create catalog")}
        </button>
      </form>
    </div>
  );
}
