import { useEffect, useState } from "react";
import { productImageUrl } from "../queue/productImages";

/** A product's picture from the device's cache; nothing while it loads or when there is none. */
export function TileImage({ productId, image }: { productId: string | number; image: string }) {
  const [loaded, setLoaded] = useState<{ key: string; address: string | null } | null>(null);
  const key = `${productId}:${image}`;
  useEffect(() => {
    let current = true;
    void productImageUrl(productId, image).then((address) => {
      if (current) setLoaded({ key, address });
    });
    return () => {
      current = false;
    };
  }, [image, key, productId]);
  const address = loaded?.key === key ? loaded.address : null;
  return address ? <img className="pos-tile__image" src={address} alt="" /> : null;
}
