import { autoUpdate, FloatingPortal, offset, shift, size, useFloating } from "@floating-ui/react";
import {
  useCallback,
  useEffect,
  useId,
  useLayoutEffect,
  useMemo,
  useRef,
  useState,
  type KeyboardEvent,
} from "react";
import { useTranslation } from "react-i18next";
import { focusNextFieldInRow } from "../../foundation/ui/gridKeyNavigation";
import { ProductOptionRow } from "./ProductOptionRow";
import type { ProductOption } from "./productOption";
import { matchProduct, SearchResultCache } from "./searchResultCache";
import "./productComboBox.css";

export type ProductComboBoxProps<P extends ProductOption> = {
  displayValue: string | null;
  loadOptions: (query: string) => Promise<P[]>;
  initialOptions?: P[];
  onConfirm: (products: P[]) => void;
  onCreate?: (text: string) => void;
  onCreateProduct?: (text: string) => void;
  onClear?: () => void;
  isPurchase?: boolean;
  placeholder?: string;
  disabled?: boolean;
  id?: string;
  ariaLabel?: string;
};

const searchDelay = 200;
const searchLimit = 20;

// One array for every render: the positioning hook compares its middleware deeply on each render,
// which costs a row a good part of a keystroke when the array is new.
const listMiddleware = [
  offset(4),
  shift({ padding: 8 }),
  size({
    padding: 8,
    apply({ availableHeight, rects, elements }) {
      const width = Math.min(Math.max(rects.reference.width, 320), window.innerWidth - 16);
      Object.assign(elements.floating.style, {
        minWidth: `${width}px`,
        maxHeight: `${Math.min(Math.max(availableHeight - 8, 0), 380)}px`,
      });
    },
  }),
];

/** A product search with a floating list in which several products can be ticked and confirmed at once. */
export function ProductComboBox<P extends ProductOption>({
  displayValue,
  loadOptions,
  initialOptions,
  onConfirm,
  onCreate,
  onCreateProduct,
  onClear,
  isPurchase = false,
  placeholder,
  disabled = false,
  id,
  ariaLabel,
}: ProductComboBoxProps<P>) {
  const { t } = useTranslation();
  // Looked up once per language, not on each key typed.
  const texts = useMemo(
    () => ({
      customName: t("label.no_results_type_to_use_a_custom_name", "No results — type to use a custom name"),
      noProducts: t("label.no_products_found", "No products found."),
      searchOrType: t("label.search_or_type", "Search or type…"),
      clear: t("label.clear", "Clear"),
      createProduct: t("label.create_product", "Create product"),
      apply: t("label.apply", "Apply"),
    }),
    [t],
  );
  const listId = useId();
  const inputRef = useRef<HTMLInputElement>(null);
  const [open, setOpen] = useState(false);
  const [query, setQuery] = useState("");
  const [options, setOptions] = useState<P[]>([]);
  // An answer to the text is awaited: during the pause before the service is asked and while it is.
  const [loading, setLoading] = useState(false);
  // The service is being asked. The spinner shows only then: one that came and went with each key
  // of quick typing would start its animation, and draw frames, in the middle of the typing.
  const [asking, setAsking] = useState(false);
  const [ticked, setTicked] = useState<P[]>([]);
  const [highlight, setHighlight] = useState<number | null>(null);
  const closedByEscape = useRef(false);
  const sequence = useRef(0);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const [cache] = useState(() => new SearchResultCache<P>({ matches: matchProduct, limit: searchLimit }));
  const loadRef = useRef(loadOptions);
  useLayoutEffect(() => {
    loadRef.current = loadOptions;
  });

  const {
    refs: { setReference, setFloating },
    floatingStyles,
  } = useFloating({
    open,
    placement: "bottom-start",
    whileElementsMounted: autoUpdate,
    middleware: listMiddleware,
  });

  const cancelPending = useCallback(() => {
    if (timer.current !== null) clearTimeout(timer.current);
    timer.current = null;
  }, []);

  const search = (text: string) => {
    cancelPending();
    // An answer to an earlier text no longer applies, even one that comes during the delay.
    sequence.current += 1;
    const mine = sequence.current;
    const answer = (rows: P[]) => {
      setOptions(rows);
      setLoading(false);
      setAsking(false);
    };
    const hit = cache.resolve(text);
    if (hit) {
      answer(hit.rows);
      return;
    }
    if (text.trim() === "" && initialOptions && initialOptions.length > 0) {
      cache.remember("", initialOptions);
      answer(initialOptions);
      return;
    }
    setLoading(true);
    const run = () => {
      timer.current = null;
      setAsking(true);
      const trimmedText = text.trim();
      loadRef.current(trimmedText).then(
        (rows) => {
          cache.remember(trimmedText, rows);
          if (mine === sequence.current) answer(rows);
        },
        () => {
          if (mine === sequence.current) answer([]);
        },
      );
    };
    if (text.trim() === "") run();
    else timer.current = setTimeout(run, searchDelay);
  };

  useEffect(
    () => () => {
      cancelPending();
      sequence.current += 1;
    },
    [cancelPending],
  );

  const close = () => {
    cancelPending();
    sequence.current += 1;
    setOpen(false);
    setQuery("");
    setHighlight(null);
    setLoading(false);
    setAsking(false);
  };

  const openBox = () => {
    if (open || disabled) return;
    const text = displayValue ?? "";
    setQuery(text);
    setHighlight(null);
    setOpen(true);
    search(text);
  };

  const confirm = (products: P[]) => {
    setTicked([]);
    onConfirm(products);
    close();
  };

  // Both keep their identity, so that a key leaves the rows of the list as they are.
  const toggle = useCallback(
    (product: P) =>
      setTicked((current) =>
        current.some((item) => item.id === product.id)
          ? current.filter((item) => item.id !== product.id)
          : [...current, product],
      ),
    [],
  );
  const hover = useCallback((index: number) => setHighlight(index), []);

  const trimmed = query.trim();
  const showFreeText = onCreate !== undefined && trimmed !== "";
  const showCreate = onCreateProduct !== undefined && trimmed !== "";

  const onBlur = () => {
    if (closedByEscape.current) {
      closedByEscape.current = false;
      return;
    }
    if (!open) return;
    if (ticked.length > 0) confirm(ticked);
    else {
      if (onCreate && trimmed !== "" && trimmed !== (displayValue ?? "")) onCreate(trimmed);
      close();
    }
  };

  const afterChoice = () => {
    const field = inputRef.current;
    requestAnimationFrame(() => {
      if (field) focusNextFieldInRow(field);
    });
  };

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === "ArrowDown") {
      event.preventDefault();
      if (!open) openBox();
      setHighlight((current) =>
        current === null ? 0 : Math.min(current + 1, Math.max(options.length - 1, 0)),
      );
    } else if (event.key === "ArrowUp") {
      event.preventDefault();
      setHighlight((current) => (current === null ? 0 : Math.max(current - 1, 0)));
    } else if (event.key === "Enter") {
      event.preventDefault();
      const highlighted = highlight === null ? undefined : options[highlight];
      const chosen =
        highlighted && !ticked.some((item) => item.id === highlighted.id) ? [...ticked, highlighted] : ticked;
      if (chosen.length > 0) {
        confirm(chosen);
        afterChoice();
      } else if (onCreate && trimmed !== "") {
        onCreate(trimmed);
        close();
        afterChoice();
      }
    } else if (event.key === "Escape") {
      event.preventDefault();
      closedByEscape.current = true;
      setTicked([]);
      close();
      inputRef.current?.blur();
    }
  };

  const keepFocus = (event: { preventDefault: () => void }) => event.preventDefault();
  const noteText = onCreate ? texts.customName : texts.noProducts;
  const activeId = highlight === null ? undefined : `${listId}-${highlight}`;

  return (
    <div className={`qv-pcb${open ? " qv-pcb--open" : ""}`} ref={setReference}>
      <input
        ref={inputRef}
        id={id}
        className="qv-pcb__input"
        role="combobox"
        aria-expanded={open}
        aria-autocomplete="list"
        aria-controls={open ? listId : undefined}
        aria-activedescendant={activeId}
        aria-label={ariaLabel}
        autoComplete="off"
        disabled={disabled}
        placeholder={placeholder ?? texts.searchOrType}
        value={open ? query : (displayValue ?? "")}
        onFocus={openBox}
        onBlur={onBlur}
        onChange={(event) => {
          if (!open) openBox();
          setQuery(event.target.value);
          setHighlight(null);
          search(event.target.value);
        }}
        onKeyDown={onKeyDown}
      />
      {open && asking && (
        <span className="qv-pcb__spinner spinner-border spinner-border-sm" aria-hidden="true" />
      )}
      {ticked.length > 0 && <span className="qv-pcb__count">+{ticked.length}</span>}
      {!open && displayValue && onClear && !disabled && (
        <button
          type="button"
          className="qv-pcb__clear"
          tabIndex={-1}
          title={texts.clear}
          aria-label={texts.clear}
          onMouseDown={(event) => {
            event.preventDefault();
            onClear();
          }}
        >
          ×
        </button>
      )}
      <span className="qv-pcb__caret" aria-hidden="true">
        <i className="fa-solid fa-caret-down" />
      </span>
      {open && (
        <FloatingPortal>
          <div ref={setFloating} style={floatingStyles} className="qv-pcb__menu" onMouseDown={keepFocus}>
            <div className="qv-pcb__results" id={listId} role="listbox" aria-multiselectable="true">
              {options.map((product, index) => (
                <ProductOptionRow
                  key={product.id}
                  id={`${listId}-${index}`}
                  index={index}
                  product={product}
                  ticked={ticked.some((item) => item.id === product.id)}
                  active={highlight === index}
                  isPurchase={isPurchase}
                  onToggle={toggle}
                  onHover={hover}
                />
              ))}
              {!loading && options.length === 0 && !showFreeText && (
                <div className="qv-pcb__empty">{noteText}</div>
              )}
              {showFreeText && (
                <div
                  role="option"
                  aria-selected={false}
                  className={`qv-pcb__create${options.length > 0 ? " qv-pcb__create--ruled" : ""}`}
                  onClick={() => {
                    setTicked([]);
                    onCreate?.(trimmed);
                    close();
                  }}
                >
                  {`Use “${trimmed}”`}
                </div>
              )}
              {showCreate && (
                <div
                  role="option"
                  aria-selected={false}
                  className={`qv-pcb__create${options.length > 0 && !showFreeText ? " qv-pcb__create--ruled" : ""}`}
                  onClick={() => {
                    setTicked([]);
                    onCreateProduct?.(trimmed);
                    close();
                  }}
                >
                  <i className="fa-solid fa-plus" aria-hidden="true" /> {texts.createProduct}{" "}
                  {`“${trimmed}”…`}
                </div>
              )}
            </div>
            {ticked.length > 0 && (
              <div className="qv-pcb__footer">
                <span>{`${ticked.length} product${ticked.length === 1 ? "" : "s"} selected`}</span>
                <button type="button" className="btn btn-primary btn-sm" onClick={() => confirm(ticked)}>
                  {texts.apply}
                </button>
              </div>
            )}
          </div>
        </FloatingPortal>
      )}
    </div>
  );
}
