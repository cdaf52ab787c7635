import { useEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { Modal } from "../../../foundation/ui/Modal";
import type { DocumentFormConfig } from "../../api/documentSchemas";
import type { DocumentLine } from "../../model/documentForm";
import { fetchProducts, type ProductRecord } from "../../../shared/products/productSearch";
import { isPurchasePriced, linesFromBulkAdd } from "./importedLines";
import { NumberInput } from "../../../foundation/ui/NumberInput";

export type AddProductsDialogProps = {
  config: DocumentFormConfig;
  documentType: string;
  onAdd: (lines: readonly Partial<DocumentLine>[]) => void;
  onClose: () => void;
};

type Chosen = { product: ProductRecord; quantity: string };

/** Searches products and adds several at once, each with a quantity. */
export function AddProductsDialog({ config, documentType, onAdd, onClose }: AddProductsDialogProps) {
  const { t } = useTranslation();
  const [text, setText] = useState("");
  const [products, setProducts] = useState<ProductRecord[]>([]);
  const [loading, setLoading] = useState(true);
  const [chosen, setChosen] = useState<Chosen[]>([]);
  const latest = useRef(0);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const purchase = isPurchasePriced(documentType);

  const search = (query: string) => {
    if (timer.current !== null) clearTimeout(timer.current);
    latest.current += 1;
    const mine = latest.current;
    setLoading(true);
    const run = () => {
      void fetchProducts(query, 50)
        .then((found) => ({ found, failed: false }))
        .catch(() => ({ found: [] as ProductRecord[], failed: true }))
        .then(({ found, failed }) => {
          if (mine !== latest.current) return;
          if (!failed) setProducts(found);
          setLoading(false);
        });
    };
    if (query === "") run();
    else timer.current = setTimeout(run, 250);
  };

  const searchRef = useRef(search);
  useEffect(() => {
    searchRef.current("");
    return () => {
      if (timer.current !== null) clearTimeout(timer.current);
    };
  }, []);

  const toggle = (product: ProductRecord) =>
    setChosen((current) =>
      current.some((item) => item.product.id === product.id)
        ? current.filter((item) => item.product.id !== product.id)
        : [...current, { product, quantity: "1" }],
    );
  const setQuantity = (product: ProductRecord, quantity: string) =>
    setChosen((current) =>
      current.map((item) => (item.product.id === product.id ? { ...item, quantity } : item)),
    );

  const count = chosen.length;
  const add = () => {
    onAdd(linesFromBulkAdd(chosen, documentType, config.taxCodes));
    onClose();
  };

  return (
    <Modal
      show
      size="lg"
      onHide={onClose}
      title={
        <>
          <i className="fa-solid fa-list-check" aria-hidden="true" />{" "}
          {t("label.bulk_add_products", "Bulk add products")}
        </>
      }
      footer={
        <div className="d-flex align-items-center gap-2 w-100">
          <span className="me-auto text-muted small">
            {count === 0
              ? "No products selected"
              : `${count}${count === 1 ? " product" : " products"} selected`}
          </span>
          <button type="button" className="btn btn-secondary" onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </button>
          <button type="button" className="btn btn-primary" disabled={count === 0} onClick={add}>
            {count === 0 ? "Add" : `Add ${count}${count === 1 ? " line" : " lines"}`}
          </button>
        </div>
      }
    >
      <div className="input-group mb-2">
        <span className="input-group-text">
          {loading ? (
            <span className="spinner-border spinner-border-sm" aria-hidden="true" />
          ) : (
            <i className="fa-solid fa-magnifying-glass" aria-hidden="true" />
          )}
        </span>
        <input
          className="form-control"
          autoFocus
          aria-label={t("label.search_products", "Search products…")}
          placeholder={t("label.search_products", "Search products…")}
          value={text}
          onChange={(event) => {
            setText(event.target.value);
            search(event.target.value);
          }}
        />
      </div>
      {products.length === 0 && !loading ? (
        <p className="text-muted">{text !== "" ? "No products found." : "No products available."}</p>
      ) : (
        <div className="qv-bulk-list">
          <table className="table table-sm table-hover mb-0">
            <thead>
              <tr>
                <th aria-label={t("label.select", "Select")} />
                <th>{t("label.product", "Product")}</th>
                <th className="text-end">{purchase ? "Cost" : "Price"}</th>
                <th>{t("label.qty", "Qty")}</th>
              </tr>
            </thead>
            <tbody>
              {products.map((product) => {
                const item = chosen.find((entry) => entry.product.id === product.id);
                const price = purchase ? product.purchasePrice : product.salePrice;
                return (
                  <tr
                    key={product.id}
                    className={item ? "table-primary" : undefined}
                    onClick={() => toggle(product)}
                  >
                    <td>
                      <input
                        type="checkbox"
                        className="form-check-input"
                        aria-label={product.name}
                        checked={item !== undefined}
                        onClick={(event) => event.stopPropagation()}
                        onChange={() => toggle(product)}
                      />
                    </td>
                    <td>
                      {product.name}
                      {product.articleCode && <div className="small text-muted">{product.articleCode}</div>}
                    </td>
                    <td className="text-end">{price ?? "—"}</td>
                    <td onClick={(event) => event.stopPropagation()}>
                      {item ? (
                        <NumberInput
                          bare
                          min={0}
                          className="form-control form-control-sm qv-bulk-quantity"
                          aria-label={`${t("label.qty", "Qty")} ${product.name}`}
                          value={item.quantity}
                          onChange={(event) => setQuantity(product, event.target.value)}
                        />
                      ) : (
                        "—"
                      )}
                    </td>
                  </tr>
                );
              })}
            </tbody>
          </table>
        </div>
      )}
    </Modal>
  );
}
