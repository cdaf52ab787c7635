import { useEffect, useState } from "react";
import { fetchObjectUrl } from "../../foundation/ui/downloadFile";

export type ProductImageProps = { path: string | null; alt: string };

/** A picture the service keeps behind sign-in, fetched with the session and shown from memory. */
export function ProductImage({ path, alt }: ProductImageProps) {
  const [source, setSource] = useState<string | null>(null);
  useEffect(() => {
    if (path === null) return;
    let active = true;
    let url: string | null = null;
    fetchObjectUrl(path, "image")
      .then((objectUrl) => {
        url = objectUrl;
        if (active) setSource(objectUrl);
        else URL.revokeObjectURL(objectUrl);
      })
      .catch(() => setSource(null));
    return () => {
      active = false;
      if (url !== null) URL.revokeObjectURL(url);
    };
  }, [path]);
  return source === null ? (
    <div className="bg-body-secondary rounded" style={{ width: 120, height: 120 }} aria-label={alt} />
  ) : (
    <img src={source} alt={alt} width={120} height={120} className="rounded object-fit-cover" />
  );
}
